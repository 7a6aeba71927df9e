#pragma once
// The renderer draws the runtime's sprite descriptions; icons made in code are found by name.

#include "engine/core/sprite.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace engine::render {

using engine::GradientDirection;
using engine::Sprite;
using engine::SpriteShape;

enum class IconKind {
    Check,
    Cross,
    Arrow,
    Play,
    Pause,
    Plus,
    Minus,
    Star,
    Heart,
    Gear,
    Lock,
    Diamond,
    Speaker,    // sound on: a speaker with two waves
    Mute,       // sound off: the speaker with a cross
    Vibrate,    // vibration on: a phone with shakes on both sides
    VibrateOff, // vibration off: the phone struck through
    Restart,    // a circular arrow
    Hand,       // a hand pointing up (tutorial hints)
    Video       // a film camera (a rewarded video)
};

// Icons by their lower-case names ("check", "star", ...); nothing for an unknown name.
std::optional<IconKind> IconKindFromName(std::string_view name);
std::string_view IconKindName(IconKind icon);

} // namespace engine::render
