#include "game/content/HeroRig.hpp"

#include "engine/scene/game_object.hpp"

#include <array>
#include <string>

namespace game::content {

using engine::Muscle;
using engine::Vec3;

namespace {

// Heroic proportions for a body about 2.25 tall: broad shoulders, long legs, a head a little
// big so it reads from the run camera.
constexpr std::array<Vec3, engine::kMuscleCount> kRest{{
    {0.0f, 1.0f, 0.0f},     // Hips
    {0.0f, 0.16f, 0.0f},    // Spine
    {0.0f, 0.64f, 0.0f},    // Head, at the base of the neck
    {-0.36f, 0.5f, 0.0f},   // UpperArmLeft, at the shoulder joint
    {0.0f, -0.33f, 0.0f},   // ForearmLeft, at the elbow
    {0.36f, 0.5f, 0.0f},    // UpperArmRight
    {0.0f, -0.33f, 0.0f},   // ForearmRight
    {-0.13f, -0.07f, 0.0f}, // ThighLeft, at the hip joint
    {0.0f, -0.45f, 0.0f},   // ShinLeft, at the knee
    {0.13f, -0.07f, 0.0f},  // ThighRight
    {0.0f, -0.45f, 0.0f},   // ShinRight
}};

constexpr Vec3 kHandEnd{0.0f, -0.34f, 0.0f};
constexpr Vec3 kFootEnd{0.0f, -0.42f, 0.0f};
constexpr Vec3 kHeadEnd{0.0f, 0.44f, 0.0f};

} // namespace

Vec3 BoneRestOffset(Muscle muscle) {
    return kRest[engine::Index(muscle)];
}

engine::PuppetRig BuildRig(engine::GameObject& body, float scale) {
    engine::PuppetRig rig;
    std::array<engine::GameObject*, engine::kMuscleCount> bones{};
    for (std::size_t i = 0; i < engine::kMuscleCount; ++i) {
        engine::GameObject& parent =
            i == 0 ? body : *bones[engine::Index(engine::kMuscleParents[i])];
        engine::GameObject& bone = parent.AddChild(std::string(engine::kMuscleNames[i]));
        bone.transform().SetLocalPosition(kRest[i] * scale);
        bones[i] = &bone;
        rig.bones[i] = &bone;
    }
    const auto end = [&](Muscle m, const char* name, Vec3 offset) -> engine::GameObject& {
        engine::GameObject& e = bones[engine::Index(m)]->AddChild(name);
        e.transform().SetLocalPosition(offset * scale);
        return e;
    };
    rig.handLeft = &end(Muscle::ForearmLeft, "HandEndLeft", kHandEnd);
    rig.handRight = &end(Muscle::ForearmRight, "HandEndRight", kHandEnd);
    rig.footLeft = &end(Muscle::ShinLeft, "FootEndLeft", kFootEnd);
    rig.footRight = &end(Muscle::ShinRight, "FootEndRight", kFootEnd);
    rig.headTop = &end(Muscle::Head, "HeadTop", kHeadEnd);
    return rig;
}

engine::GameObject& Bone(const engine::PuppetRig& rig, Muscle muscle) {
    return *rig.bones[engine::Index(muscle)].Get();
}

} // namespace game::content
