#pragma once
// The muscles of a physics puppet: one rigid body each, joined to its parent muscle.

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {

// Parents come before their children.
enum class Muscle {
    Hips,
    Spine,
    Head,
    UpperArmLeft,
    ForearmLeft,
    UpperArmRight,
    ForearmRight,
    ThighLeft,
    ShinLeft,
    ThighRight,
    ShinRight,
};

inline constexpr std::size_t kMuscleCount = 11;

inline constexpr std::array<std::string_view, kMuscleCount> kMuscleNames = {
    "Hips",         "Spine",     "Head",     "UpperArmLeft", "ForearmLeft", "UpperArmRight",
    "ForearmRight", "ThighLeft", "ShinLeft", "ThighRight",   "ShinRight"};

// The muscle each one hangs from; the hips hang from nothing (themselves).
inline constexpr std::array<Muscle, kMuscleCount> kMuscleParents = {
    Muscle::Hips,         Muscle::Hips,  Muscle::Spine,         Muscle::Spine,
    Muscle::UpperArmLeft, Muscle::Spine, Muscle::UpperArmRight, Muscle::Hips,
    Muscle::ThighLeft,    Muscle::Hips,  Muscle::ThighRight};

// The muscle whose bone ends this one's (where its body reaches); none for the chain ends.
inline constexpr std::array<int, kMuscleCount> kMuscleEnds = {
    static_cast<int>(Muscle::Spine),
    static_cast<int>(Muscle::Head),
    -1,
    static_cast<int>(Muscle::ForearmLeft),
    -1,
    static_cast<int>(Muscle::ForearmRight),
    -1,
    static_cast<int>(Muscle::ShinLeft),
    -1,
    static_cast<int>(Muscle::ShinRight),
    -1};

constexpr std::size_t Index(Muscle m) {
    return static_cast<std::size_t>(m);
}

} // namespace engine
