#pragma once
// How a particle effect emits and moves its particles. One emission cycle lasts `duration`;
// a looping effect starts the next cycle at once, one that does not loop stops emitting at the
// end of its cycle. Particles leave the emitter's position (or a disc of coneRadius around it)
// in a direction within coneAngle of the emitter's forward axis.

#include "engine/anim/life_curves.hpp"
#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <vector>

namespace engine {

// A value drawn uniformly from [min, max] for each particle; min == max is a constant.
struct FloatRange {
    float min = 1.0f;
    float max = 1.0f;
};

struct ParticleBurst {
    float time = 0.0f; // seconds into the cycle
    int count = 10;
    int cycles = 1;         // how many times it fires in a cycle
    float interval = 0.01f; // seconds between those
};

enum class SimulationSpace {
    World, // particles stay where they were emitted when the emitter moves
    Local, // particles move with the emitter
};

struct ParticleEffectSettings {
    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = false; // plays whenever enabled on an active object
    int maxParticles = 1000;

    FloatRange startLifetime{1.0f, 1.0f}; // seconds
    FloatRange startSpeed{5.0f, 5.0f};    // units per second
    FloatRange startSize{1.0f, 1.0f};
    FloatRange startRotation{0.0f, 0.0f}; // degrees, about the view axis of the billboard
    Color startColor = Color::White();

    float rateOverTime = 10.0f; // particles per second while emitting
    std::vector<ParticleBurst> bursts{};

    float coneAngle = 25.0f; // degrees from the forward axis, 0..180
    float coneRadius = 0.0f;
    Vec3 gravity{0.0f}; // world acceleration, units per second squared

    FloatCurve sizeOverLifetime{};     // times the start size
    ColorGradient colorOverLifetime{}; // times the start colour

    SimulationSpace space = SimulationSpace::World;
};

} // namespace engine
