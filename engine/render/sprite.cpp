#include "engine/render/sprite.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace engine::render {
namespace {

constexpr std::array<std::string_view, 12> kIconNames{"check", "cross", "arrow", "play",
                                                      "pause", "plus",  "minus", "star",
                                                      "heart", "gear",  "lock",  "diamond"};

} // namespace

std::optional<IconKind> IconKindFromName(std::string_view name) {
    for (std::size_t i = 0; i < kIconNames.size(); ++i) {
        if (kIconNames[i] == name) return static_cast<IconKind>(i);
    }
    return std::nullopt;
}

std::string_view IconKindName(IconKind icon) {
    return kIconNames[static_cast<std::size_t>(icon)];
}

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

Sprite Sprite::Icon(IconKind icon, int size) {
    Sprite s;
    s.shape = SpriteShape::Icon;
    s.size = size;
    s.icon = icon;
    return s;
}

Sprite Sprite::FromFile(std::string path) {
    Sprite s;
    s.shape = SpriteShape::File;
    s.file = std::move(path);
    return s;
}

std::string Sprite::Key() const {
    switch (shape) {
    case SpriteShape::Plain:
        return "plain";
    case SpriteShape::RoundedRect:
        return fmt::format("rrect:{}:{}", size, radius);
    case SpriteShape::Circle:
        return fmt::format("circle:{}", size);
    case SpriteShape::Ring:
        return fmt::format("ring:{}:{}", size, radius);
    case SpriteShape::Gradient:
        return fmt::format("grad:{}:{}:{},{},{},{}:{},{},{},{}", size, static_cast<int>(direction),
                           from.r, from.g, from.b, from.a, to.r, to.g, to.b, to.a);
    case SpriteShape::Icon:
        return fmt::format("icon:{}:{}", size, static_cast<int>(icon));
    case SpriteShape::File:
        return "file:" + file;
    }
    return "plain";
}

Vec4 Sprite::Border() const {
    if (shape != SpriteShape::RoundedRect) return Vec4{0.0f};
    const float r = std::clamp(radius, 0.0f, static_cast<float>(size) / 2.0f);
    return Vec4{r};
}

} // namespace engine::render
