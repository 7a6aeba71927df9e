#pragma once
// What an image shows, as a description for the renderer to draw: a shape made in code (white,
// meant to be tinted by the image colour), a two-colour gradient, an icon made in code by name,
// or a PNG file. A value type shared by the interface (which describes) and the renderer (which
// draws): equal sprites look the same and share one picture, found by Key().

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <string>

namespace engine {

enum class SpriteShape { Plain, RoundedRect, Circle, Ring, Gradient, Icon, File };
enum class GradientDirection { Vertical, Horizontal, Radial };

struct Sprite {
    SpriteShape shape = SpriteShape::Plain;
    int size = 64;               // side of a picture made in code, in pixels
    float radius = 0.0f;         // corner radius (rounded rectangle) or thickness (ring), pixels
    Color from = Color::White(); // gradient: bottom, left or centre colour
    Color to = Color::White();   // gradient: top, right or rim colour
    GradientDirection direction = GradientDirection::Vertical;
    std::string name; // icon name (Icon) or PNG path (File)

    static Sprite Plain() { return {}; }
    static Sprite RoundedRect(float cornerRadius, int size = 64);
    static Sprite Circle(int size = 64);
    static Sprite Ring(float thickness, int size = 64);
    static Sprite Gradient(Color from, Color to, GradientDirection direction, int size = 64);
    static Sprite Icon(std::string iconName, int size = 64);
    static Sprite FromFile(std::string path);

    // A short readable identity ("circle/64", "file:pictures/hero.png"), for logs and caches.
    std::string Key() const;
    // Insets (left, bottom, right, top) in picture pixels that a sliced image keeps unstretched.
    Vec4 Border() const;

    friend bool operator==(const Sprite&, const Sprite&) = default;
};

} // namespace engine
