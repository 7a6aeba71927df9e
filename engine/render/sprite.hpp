#pragma once
// What a canvas image shows: a picture made in code (white shapes meant to be tinted by the
// image colour, or a two-colour gradient) or a PNG file. A value type; equal sprites share one
// picture in the renderer, found by Key().

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace engine::render {

enum class SpriteShape { Plain, RoundedRect, Circle, Ring, Gradient, Icon, File };
enum class GradientDirection { Vertical, Horizontal, Radial };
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

struct Sprite {
    SpriteShape shape = SpriteShape::Plain;
    int size = 64;               // side of the made picture, in pixels
    float radius = 0.0f;         // corner radius (rounded rectangle) or thickness (ring), pixels
    Color from = Color::White(); // gradient: bottom, left or centre colour
    Color to = Color::White();   // gradient: top, right or rim colour
    GradientDirection direction = GradientDirection::Vertical;
    IconKind icon = IconKind::Check;
    std::string file; // PNG path for SpriteShape::File

    static Sprite Plain() { return {}; }
    static Sprite RoundedRect(float cornerRadius, int size = 64);
    static Sprite Circle(int size = 64);
    static Sprite Ring(float thickness, int size = 64);
    static Sprite Gradient(Color from, Color to, GradientDirection direction, int size = 64);
    static Sprite Icon(IconKind icon, int size = 64);
    static Sprite FromFile(std::string path);

    // Identifies the picture: sprites with equal keys look the same.
    std::string Key() const;
    // Insets (left, bottom, right, top) in picture pixels that a sliced image keeps unstretched.
    Vec4 Border() const;

    friend bool operator==(const Sprite&, const Sprite&) = default;
};

} // namespace engine::render
