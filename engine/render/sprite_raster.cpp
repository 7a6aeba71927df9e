#include "engine/render/sprite_raster.hpp"

#include "engine/core/log.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <span>

namespace engine::render {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kPlainSize = 8;
constexpr int kMaxSize = 1024;

float Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - halfWidth;
}

float CircleDist(Vec2 p, Vec2 c, float r) {
    return glm::length(p - c) - r;
}

float Box(Vec2 p, Vec2 c, Vec2 half) {
    return RoundedRectDistance(p - c, half, 0.0f);
}

// Distance to a simple polygon, negative inside (even-odd rule).
float Polygon(Vec2 p, std::span<const Vec2> v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vec2 e = v[j] - v[i];
        const Vec2 w = p - v[i];
        const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y;
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// Icons are drawn in a [-1, 1] square, y up; the returned distance is in those units.
float IconDistance(IconKind icon, Vec2 p) {
    constexpr float w = 0.12f; // half the stroke width
    switch (icon) {
    case IconKind::Check:
        return std::min(Segment(p, {-0.6f, 0.0f}, {-0.2f, -0.45f}, w),
                        Segment(p, {-0.2f, -0.45f}, {0.65f, 0.5f}, w));
    case IconKind::Cross:
        return std::min(Segment(p, {-0.55f, -0.55f}, {0.55f, 0.55f}, w),
                        Segment(p, {-0.55f, 0.55f}, {0.55f, -0.55f}, w));
    case IconKind::Arrow:
        return std::min({Segment(p, {-0.65f, 0.0f}, {0.6f, 0.0f}, w),
                         Segment(p, {0.6f, 0.0f}, {0.15f, 0.45f}, w),
                         Segment(p, {0.6f, 0.0f}, {0.15f, -0.45f}, w)});
    case IconKind::Play: {
        const std::array<Vec2, 3> t{Vec2{-0.45f, -0.65f}, Vec2{0.7f, 0.0f}, Vec2{-0.45f, 0.65f}};
        return Polygon(p, t);
    }
    case IconKind::Pause:
        return std::min(Box(p, {-0.32f, 0.0f}, {0.16f, 0.6f}),
                        Box(p, {0.32f, 0.0f}, {0.16f, 0.6f}));
    case IconKind::Plus:
        return std::min(Segment(p, {-0.6f, 0.0f}, {0.6f, 0.0f}, w),
                        Segment(p, {0.0f, -0.6f}, {0.0f, 0.6f}, w));
    case IconKind::Minus:
        return Segment(p, {-0.6f, 0.0f}, {0.6f, 0.0f}, w);
    case IconKind::Star: {
        std::array<Vec2, 10> v{};
        for (std::size_t i = 0; i < v.size(); ++i) {
            const float a = kPi / 2 + static_cast<float>(i) * kPi / 5;
            const float r = i % 2 == 0 ? 0.9f : 0.38f;
            v[i] = {r * std::cos(a), r * std::sin(a) - 0.05f};
        }
        return Polygon(p, v);
    }
    case IconKind::Heart: {
        const std::array<Vec2, 4> v{Vec2{-0.74f, 0.2f}, Vec2{0.0f, -0.75f}, Vec2{0.74f, 0.2f},
                                    Vec2{0.0f, 0.35f}};
        return std::min({CircleDist(p, {-0.36f, 0.3f}, 0.4f), CircleDist(p, {0.36f, 0.3f}, 0.4f),
                         Polygon(p, v)});
    }
    case IconKind::Gear: {
        float teeth = 1e9f;
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * kPi / 4;
            const Vec2 q{std::cos(a) * p.x + std::sin(a) * p.y,
                         -std::sin(a) * p.x + std::cos(a) * p.y};
            teeth = std::min(teeth, Box(q, {0.7f, 0.0f}, {0.18f, 0.14f}));
        }
        const float body = std::min(CircleDist(p, {0.0f, 0.0f}, 0.6f), teeth);
        return std::max(body, -CircleDist(p, {0.0f, 0.0f}, 0.25f));
    }
    case IconKind::Lock: {
        const float shackle = std::abs(CircleDist(p, {0.0f, 0.2f}, 0.35f)) - 0.1f;
        const float upper = p.y < 0.2f ? 1e9f : shackle;
        const float legs =
            std::min(Box(p, {-0.35f, 0.1f}, {0.1f, 0.12f}), Box(p, {0.35f, 0.1f}, {0.1f, 0.12f}));
        return std::min({upper, legs, Box(p, {0.0f, -0.35f}, {0.55f, 0.4f})});
    }
    case IconKind::Diamond: {
        const std::array<Vec2, 5> v{Vec2{-0.8f, 0.25f}, Vec2{-0.45f, 0.65f}, Vec2{0.45f, 0.65f},
                                    Vec2{0.8f, 0.25f}, Vec2{0.0f, -0.8f}};
        return Polygon(p, v);
    }
    }
    return 1e9f;
}

float Coverage(float distancePixels) {
    return std::clamp(0.5f - distancePixels, 0.0f, 1.0f);
}

// Fills an n x n picture with white whose alpha is the coverage of the shape at each pixel
// centre; `distance` takes a point in pixels from the centre, y up.
Image Shape(int n, const std::function<float(Vec2)>& distance) {
    Image image(n, n);
    const float c = static_cast<float>(n) / 2.0f;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f - c, c - (static_cast<float>(y) + 0.5f)};
            image.Set(x, y, Color::White().WithAlpha(Coverage(distance(p))));
        }
    }
    return image;
}

Image Gradient(const Sprite& s, int n) {
    Image image(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(n);
            const float v = 1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(n);
            float t = v;
            if (s.direction == GradientDirection::Horizontal) t = u;
            if (s.direction == GradientDirection::Radial)
                t = std::min(glm::length(Vec2{u, v} - 0.5f) * 2.0f, 1.0f);
            image.Set(x, y, LerpUnclamped(s.from, s.to, t));
        }
    }
    return image;
}

} // namespace

float RoundedRectDistance(Vec2 point, Vec2 halfSize, float radius) {
    const Vec2 q = glm::abs(point) - halfSize + radius;
    return glm::length(glm::max(q, Vec2{0.0f})) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

Image RasterizeSprite(const Sprite& sprite) {
    if (sprite.shape == SpriteShape::File) {
        if (auto image = LoadPng(sprite.name)) return std::move(*image);
        log::Warning("picture '{}' replaced by a plain sprite", sprite.name);
        return Image(kPlainSize, kPlainSize, Color::White());
    }
    const int n = std::clamp(sprite.size, 2, kMaxSize);
    const float half = static_cast<float>(n) / 2.0f;
    switch (sprite.shape) {
    case SpriteShape::Plain:
        return Image(kPlainSize, kPlainSize, Color::White());
    case SpriteShape::RoundedRect: {
        const float r = std::clamp(sprite.radius, 0.0f, half);
        return Shape(n, [&](Vec2 p) { return RoundedRectDistance(p, Vec2{half}, r); });
    }
    case SpriteShape::Circle:
        return Shape(n, [&](Vec2 p) { return glm::length(p) - half; });
    case SpriteShape::Ring: {
        const float t = std::clamp(sprite.radius, 1.0f, half);
        return Shape(n, [&](Vec2 p) { return std::abs(glm::length(p) - (half - t / 2)) - t / 2; });
    }
    case SpriteShape::Gradient:
        return Gradient(sprite, n);
    case SpriteShape::Icon:
        if (const auto icon = IconKindFromName(sprite.name))
            return Shape(n, [&](Vec2 p) { return IconDistance(*icon, p / half) * half; });
        break; // an unknown icon draws plain (the canvas bridge names it once)
    case SpriteShape::File:
        break;
    }
    return Image(kPlainSize, kPlainSize, Color::White());
}

} // namespace engine::render
