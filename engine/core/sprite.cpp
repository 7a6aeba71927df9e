/*
 * Builds descriptions of pictures and derives a text key and slicing borders from them. Each
 * factory sets the fields its shape uses and leaves the rest at their defaults, so sprites made
 * with the same arguments compare equal. Key() picks the fields for its text by shape, and passes
 * each layer of a layered picture through LayerKey.
 */
#include "engine/core/sprite.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace engine {

Sprite Sprite::RoundedRect(float cornerRadius, int size) {
    Sprite s;
    s.shape = SpriteShape::RoundedRect;
    s.size = size;
    s.radius = cornerRadius;
    return s;
}

Sprite Sprite::Circle(int size) {
    Sprite s;
    s.shape = SpriteShape::Circle;
    s.size = size;
    return s;
}

// Thickness is stored in radius, the field that holds a rounded rectangle's corner radius; shape
// tells which meaning applies.
Sprite Sprite::Ring(float thickness, int size) {
    Sprite s;
    s.shape = SpriteShape::Ring;
    s.size = size;
    s.radius = thickness;
    return s;
}

Sprite Sprite::Gradient(Color from, Color to, GradientDirection direction, int size) {
    Sprite s;
    s.shape = SpriteShape::Gradient;
    s.size = size;
    s.from = from;
    s.to = to;
    s.direction = direction;
    return s;
}

Sprite Sprite::Icon(std::string iconName, int size) {
    Sprite s;
    s.shape = SpriteShape::Icon;
    s.size = size;
    s.name = std::move(iconName);
    return s;
}

// The size keeps its default and Key() leaves it out for files, so the path alone identifies the
// picture.
Sprite Sprite::FromFile(std::string path) {
    Sprite s;
    s.shape = SpriteShape::File;
    s.name = std::move(path);
    return s;
}

Sprite Sprite::Layered(std::vector<SpriteLayer> layers, int size) {
    Sprite s;
    s.shape = SpriteShape::Layered;
    s.size = size;
    s.layers = std::move(layers);
    return s;
}

SpriteLayer SpriteLayer::Box(Vec4 rect, Color color, float radius, float rotation) {
    SpriteLayer l;
    l.shape = radius > 0.0f ? SpriteShape::RoundedRect : SpriteShape::Plain;
    l.rect = rect;
    l.color = color;
    l.radius = radius;
    l.rotation = rotation;
    return l;
}

SpriteLayer SpriteLayer::Ellipse(Vec4 rect, Color color, float rotation) {
    SpriteLayer l;
    l.shape = SpriteShape::Circle;
    l.rect = rect;
    l.color = color;
    l.rotation = rotation;
    return l;
}

SpriteLayer SpriteLayer::Ring(Vec4 rect, Color color, float thickness) {
    SpriteLayer l;
    l.shape = SpriteShape::Ring;
    l.rect = rect;
    l.color = color;
    l.radius = thickness;
    return l;
}

SpriteLayer SpriteLayer::Gradient(Vec4 rect, Color from, Color to, GradientDirection direction,
                                  float radius) {
    SpriteLayer l;
    l.shape = SpriteShape::Gradient;
    l.rect = rect;
    // A layer has no from field: color doubles as the first colour, whereas a Sprite ignores this
    // split and keeps it in from.
    l.color = from;
    l.to = to;
    l.direction = direction;
    l.radius = radius;
    return l;
}

SpriteLayer SpriteLayer::Icon(std::string name, Vec4 rect, Color color, float rotation) {
    SpriteLayer l;
    l.shape = SpriteShape::Icon;
    l.rect = rect;
    l.color = color;
    l.rotation = rotation;
    l.icon = std::move(name);
    return l;
}

namespace {
// Eight hex digits, red first and alpha last. Channels are clamped to 0..1 and rounded to the
// nearest byte, so 0.5 becomes 128, written 80, and colours less than a byte step apart can share
// a key.
std::string Hex(const Color& c) {
    auto byte = [](float v) {
        return static_cast<int>(v <= 0.0f ? 0.0f : v >= 1.0f ? 255.0f : v * 255.0f + 0.5f);
    };
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}
// Indexed by the value of GradientDirection, so the order must match the enum and a new direction
// needs an entry here.
constexpr const char* kDirections[] = {"vertical", "horizontal", "radial"};

// Every field of a layer, so two layered pictures share a key only when they look the same.
std::string LayerKey(const SpriteLayer& l) {
    return fmt::format("{}:{},{},{},{}:{}:{}:{}:{}:{}:{}", static_cast<int>(l.shape), l.rect.x,
                       l.rect.y, l.rect.z, l.rect.w, Hex(l.color), Hex(l.to),
                       kDirections[static_cast<int>(l.direction)], l.radius, l.rotation, l.icon);
}
} // namespace

// Sprites with the same key count as one picture, so a new field that changes a shape's look has
// to enter its case. RoundedRect(7.5) gives rounded/64/7.5.
std::string Sprite::Key() const {
    switch (shape) {
    case SpriteShape::Plain:
        return "plain";
    case SpriteShape::RoundedRect:
        return fmt::format("rounded/{}/{}", size, radius);
    case SpriteShape::Circle:
        return fmt::format("circle/{}", size);
    case SpriteShape::Ring:
        return fmt::format("ring/{}/{}", size, radius);
    case SpriteShape::Gradient:
        return fmt::format("gradient/{}/{}/{}/{}", size, kDirections[static_cast<int>(direction)],
                           Hex(from), Hex(to));
    case SpriteShape::Icon:
        return fmt::format("icon:{}/{}", name, size);
    case SpriteShape::File:
        return fmt::format("file:{}", name);
    case SpriteShape::Layered: {
        std::string key = fmt::format("layers/{}", size);
        for (const SpriteLayer& layer : layers) {
            key += '|';
            key += LayerKey(layer);
        }
        return key;
    }
    }
    return "plain";
}

Vec4 Sprite::Border() const {
    if (shape != SpriteShape::RoundedRect) return Vec4{0.0f};
    // Limiting the inset to half the side keeps opposite insets from overlapping: size 64 with
    // radius 40 gives 32 on all four sides.
    const float r = std::clamp(radius, 0.0f, static_cast<float>(size) / 2.0f);
    return Vec4{r};
}

} // namespace engine
