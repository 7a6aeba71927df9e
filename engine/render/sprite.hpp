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
    Diamond
};

// Icons by their lower-case names ("check", "star", ...); nothing for an unknown name.
std::optional<IconKind> IconKindFromName(std::string_view name);
std::string_view IconKindName(IconKind icon);

} // namespace engine::render
