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

Sprite Sprite::FromFile(std::string path) {
    Sprite s;
    s.shape = SpriteShape::File;
    s.name = std::move(path);
    return s;
}

namespace {
std::string Hex(const Color& c) {
    auto byte = [](float v) {
        return static_cast<int>(v <= 0.0f ? 0.0f : v >= 1.0f ? 255.0f : v * 255.0f + 0.5f);
    };
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}
constexpr const char* kDirections[] = {"vertical", "horizontal", "radial"};
} // namespace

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
    }
    return "plain";
}

Vec4 Sprite::Border() const {
    if (shape != SpriteShape::RoundedRect) return Vec4{0.0f};
    const float r = std::clamp(radius, 0.0f, static_cast<float>(size) / 2.0f);
    return Vec4{r};
}

} // namespace engine
