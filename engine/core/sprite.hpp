#pragma once
// What an image shows, as a description for the renderer to draw: a shape made in code (white,
// meant to be tinted by the image colour), a two-colour gradient, an icon made in code by name,
// a PNG file, or a picture layered from such shapes in colours of their own (a badge, a
// portrait). A value type shared by the interface (which describes) and the renderer (which
// draws): equal sprites look the same and share one picture, found by Key().

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <string>
#include <vector>

namespace engine {

enum class SpriteShape { Plain, RoundedRect, Circle, Ring, Gradient, Icon, File, Layered };
enum class GradientDirection { Vertical, Horizontal, Radial };

// One shape of a layered picture, drawn over the layers before it. Its rectangle is given in
// fractions of the picture (left, bottom, right, top; y up); a circle in a rectangle that is not
// square is an ellipse, an icon keeps its proportions in the middle of its rectangle.
struct SpriteLayer {
    SpriteShape shape = SpriteShape::Plain; // Plain, RoundedRect, Circle, Ring, Gradient or Icon
    Vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
    Color color = Color::White(); // a gradient's first colour
    Color to = Color::White();    // a gradient's second colour
    GradientDirection direction = GradientDirection::Vertical;
    // Corner radius (rounded rectangles, gradients) or thickness (rings), as a fraction of the
    // picture's side.
    float radius = 0.0f;
    float rotation = 0.0f; // degrees, counter-clockwise about the rectangle's centre
    std::string icon;      // icon name

    static SpriteLayer Box(Vec4 rect, Color color, float radius = 0.0f, float rotation = 0.0f);
    static SpriteLayer Ellipse(Vec4 rect, Color color, float rotation = 0.0f);
    static SpriteLayer Ring(Vec4 rect, Color color, float thickness);
    static SpriteLayer Gradient(Vec4 rect, Color from, Color to, GradientDirection direction,
                                float radius = 0.0f);
    static SpriteLayer Icon(std::string name, Vec4 rect, Color color, float rotation = 0.0f);

    friend bool operator==(const SpriteLayer&, const SpriteLayer&) = default;
};

struct Sprite {
    SpriteShape shape = SpriteShape::Plain;
    int size = 64;               // side of a picture made in code, in pixels
    float radius = 0.0f;         // corner radius (rounded rectangle) or thickness (ring), pixels
    Color from = Color::White(); // gradient: bottom, left or centre colour
    Color to = Color::White();   // gradient: top, right or rim colour
    GradientDirection direction = GradientDirection::Vertical;
    std::string name;                // icon name (Icon) or PNG path (File)
    std::vector<SpriteLayer> layers; // Layered: bottom first

    static Sprite Plain() { return {}; }
    static Sprite RoundedRect(float cornerRadius, int size = 64);
    static Sprite Circle(int size = 64);
    static Sprite Ring(float thickness, int size = 64);
    static Sprite Gradient(Color from, Color to, GradientDirection direction, int size = 64);
    static Sprite Icon(std::string iconName, int size = 64);
    static Sprite FromFile(std::string path);
    // Layers with no shape of their own (Plain) fill their rectangle; layers of the kinds File
    // and Layered are not drawn.
    static Sprite Layered(std::vector<SpriteLayer> layers, int size = 128);

    // A short readable identity ("circle/64", "file:pictures/hero.png"), for logs and caches.
    std::string Key() const;
    // Insets (left, bottom, right, top) in picture pixels that a sliced image keeps unstretched.
    Vec4 Border() const;

    friend bool operator==(const Sprite&, const Sprite&) = default;
};

} // namespace engine
