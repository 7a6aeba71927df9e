#pragma once
// The live particles of one effect, as parallel plain arrays (what the renderer reads to draw
// billboards). Index i of every array is the same particle. Order carries no meaning: a dead
// particle's slot is filled by the last one.

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <vector>

namespace engine {

struct ParticleBuffer {
    // In the effect's simulation space: world, or the emitter's local frame.
    std::vector<Vec3> position;
    std::vector<Vec3> velocity;
    std::vector<float> age;      // seconds since birth
    std::vector<float> lifetime; // seconds it lives
    std::vector<float> startSize;
    std::vector<float> size;     // current, after the size curve
    std::vector<Color> color;    // current, after the colour gradient
    std::vector<float> rotation; // degrees

    std::size_t count() const { return position.size(); }
    bool empty() const { return position.empty(); }

    void Add(const Vec3& p, const Vec3& v, float life, float sizeAtStart, const Color& c,
             float rotationDegrees);
    void RemoveAt(std::size_t i);
    void Clear();
};

} // namespace engine
