/*
 * Numbers the costume slots and converts them to and from their text names.
 */
#pragma once
// The fourteen body-part slots of a hero's costume.

#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class BodyParts {
    Head = 0,
    Arm_Left = 1,
    Arm_Right = 2,
    Boot_Left = 3,
    Boot_Right = 4,
    Shoulder_Right = 5,
    Shoulder_Left = 6,
    Cheast_UP = 7,
    Cheast_Down = 8,
    Hand_Left = 9,
    Hand_Rigt = 10,
    Leg_Left = 11,
    Leg_Right = 12,
    Trusi = 13,
};

inline constexpr int kBodyPartCount = 14;

// The slot's number indexes the table without a check, so `part` must be an enumerator and the
// table must keep the enum's order.
constexpr std::string_view BodyPartName(BodyParts part) {
    constexpr std::array<std::string_view, kBodyPartCount> names{
        "Head",           "Arm_Left",      "Arm_Right", "Boot_Left",   "Boot_Right",
        "Shoulder_Right", "Shoulder_Left", "Cheast_UP", "Cheast_Down", "Hand_Left",
        "Hand_Rigt",      "Leg_Left",      "Leg_Right", "Trusi"};
    return names[static_cast<std::size_t>(part)];
}

// Tries each name in turn and needs an exact match: "Hand_Rigt" gives slot 10, "Hand_Right" gives
// nullopt.
constexpr std::optional<BodyParts> BodyPartFromName(std::string_view name) {
    for (int i = 0; i < kBodyPartCount; ++i)
        if (BodyPartName(static_cast<BodyParts>(i)) == name) return static_cast<BodyParts>(i);
    return std::nullopt;
}

} // namespace game
