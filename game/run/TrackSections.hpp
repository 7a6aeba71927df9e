#pragma once
// A level's track as its scene holds it: "Track" with its sections nested one in the next, so
// turning a section carries every section after it (as a turning level section does until it
// lets the next one go). Everything that stands on the track is placed under the section that
// holds its stretch of z.

#include "engine/core/math.hpp"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class TrackSections {
  public:
    void Add(engine::GameObject& section, float startZ);

    // The section holding world z (the first before its start, the last past the end).
    engine::GameObject& SectionAt(float z) const;
    // A new object `name` at a world position, under the section that holds that z.
    engine::GameObject& Place(const std::string& name, const engine::Vec3& world) const;

    const std::vector<engine::GameObject*>& sections() const { return sections_; }

  private:
    std::vector<engine::GameObject*> sections_;
    std::vector<float> starts_;
};

} // namespace game
