/*
 * Draws sprites on the CPU, with RasterizeSprite choosing the path by shape: a PNG is loaded, a
 * gradient is computed per pixel, a single shape goes through Shape and a stack of layers through
 * Layers. Shapes are signed distances, negative inside: min joins two of them, and max with a
 * negated one cuts a piece out. Coverage then turns the distance into alpha and expects pixels, so
 * icons, defined in a [-1, 1] square, have the point divided by a scale and the result multiplied
 * by it again.
 */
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

// Finds the closest point on the line through a and b, with h clamped to 0..1 so it stays between
// them, which gives the stroke round ends. a and b must differ, or the division has a zero
// divisor.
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
    // d holds the squared distance to the nearest edge so far, so a single square root at the end
    // is enough.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    // j trails i and starts at the last vertex, so the edge that closes the polygon is covered
    // too.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vec2 e = v[j] - v[i];
        const Vec2 w = p - v[i];
        const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        // Each edge that a horizontal ray from p crosses flips the sign, and an odd number of
        // flips means inside. Using >= at one end and < at the other counts a vertex level with p
        // consistently, and a horizontal edge flips nothing.
        const bool c1 = p.y >= v[i].y;
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// Distance to the part of a circle of radius r about c between the angles a0 and a1 (radians,
// counter-clockwise, a0 < a1), as a stroke of half width w.
float Arc(Vec2 p, Vec2 c, float r, float a0, float a1, float w) {
    const Vec2 d = p - c;
    float a = std::atan2(d.y, d.x);
    // atan2 gives -pi to pi, while an arc may run past pi, so the angle is lifted to a0 or above
    // before the comparison. For an arc from 100 to 390 degrees, a point at 0 becomes 360 and lies
    // on it; one at 45 becomes 405 and falls in the gap.
    while (a < a0)
        a += 2 * kPi;
    if (a <= a1) return std::abs(glm::length(d) - r) - w;
    // Beside the gap the nearest part of the arc is one of its two ends, so measuring to both
    // gives round caps.
    const Vec2 e0 = c + r * Vec2{std::cos(a0), std::sin(a0)};
    const Vec2 e1 = c + r * Vec2{std::cos(a1), std::sin(a1)};
    return std::min(glm::length(p - e0), glm::length(p - e1)) - w;
}

// The speaker's magnet and cone, shared by its on and off icons.
float SpeakerBody(Vec2 p) {
    const std::array<Vec2, 4> cone{Vec2{-0.35f, -0.22f}, Vec2{0.05f, -0.6f}, Vec2{0.05f, 0.6f},
                                   Vec2{-0.35f, 0.22f}};
    return std::min(Box(p, {-0.55f, 0.0f}, {0.2f, 0.22f}), Polygon(p, cone));
}

// A phone's outline, shared by the vibration icons.
float Phone(Vec2 p, float w) {
    // abs turns the filled shape into an outline centred on its edge, 0.8 w to either side.
    return std::abs(RoundedRectDistance(p, {0.3f, 0.62f}, 0.1f)) - w * 0.8f;
}

// A shape with a stroke laid across it and a clear gap on both sides of the stroke.
float StruckThrough(float shape, Vec2 p, float w) {
    const float slash = Segment(p, {-0.75f, -0.75f}, {0.75f, 0.75f}, w);
    // The cut must come before the stroke is added, or it would remove the stroke as well. It
    // clears everything within 2 w of the centre line; the stroke then fills the inner w, leaving
    // a gap of w on each side.
    return std::min(std::max(shape, -(slash - w)), slash);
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
        // Ten points 36 degrees apart, starting straight up, alternate between the outer and inner
        // radius. The 0.05 shift balances the height: the top tip lands at 0.85 and the lowest two
        // at about -0.78.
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
        // The polygon's top vertex at (0, 0.35) lies inside both circles, so the notch is formed
        // by the circles alone, where they meet at about y = 0.47.
        return std::min({CircleDist(p, {-0.36f, 0.3f}, 0.4f), CircleDist(p, {0.36f, 0.3f}, 0.4f),
                         Polygon(p, v)});
    }
    case IconKind::Gear: {
        float teeth = 1e9f;
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * kPi / 4;
            // Turns the point instead of the tooth, so one box on the x axis serves all eight. It
            // spans 0.52 to 0.88 from the centre and so overlaps the disc of radius 0.6 without a
            // seam.
            const Vec2 q{std::cos(a) * p.x + std::sin(a) * p.y,
                         -std::sin(a) * p.x + std::cos(a) * p.y};
            teeth = std::min(teeth, Box(q, {0.7f, 0.0f}, {0.18f, 0.14f}));
        }
        const float body = std::min(CircleDist(p, {0.0f, 0.0f}, 0.6f), teeth);
        return std::max(body, -CircleDist(p, {0.0f, 0.0f}, 0.25f));
    }
    case IconKind::Lock: {
        const float shackle = std::abs(CircleDist(p, {0.0f, 0.2f}, 0.35f)) - 0.1f;
        // Only the upper half of the ring is kept. The legs take over below, from y = 0.22 down to
        // -0.02, overlapping both the cut at 0.2 and the body, whose top is at 0.05.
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
    case IconKind::Speaker: {
        // Both waves share a centre and reach 0.8 radians, about 46 degrees, above and below the x
        // axis.
        const float waves = std::min(Arc(p, {0.05f, 0.0f}, 0.35f, -0.8f, 0.8f, w * 0.75f),
                                     Arc(p, {0.05f, 0.0f}, 0.65f, -0.8f, 0.8f, w * 0.75f));
        return std::min(SpeakerBody(p - Vec2{-0.15f, 0.0f}), waves);
    }
    case IconKind::Mute: {
        const float cross = std::min(Segment(p, {0.3f, -0.3f}, {0.8f, 0.3f}, w * 0.8f),
                                     Segment(p, {0.3f, 0.3f}, {0.8f, -0.3f}, w * 0.8f));
        return std::min(SpeakerBody(p - Vec2{-0.15f, 0.0f}), cross);
    }
    case IconKind::Vibrate: {
        float shakes = 1e9f;
        // side mirrors the zigzag in x only, so both start at the same height and lean outwards
        // from the phone.
        for (const float side : {-1.0f, 1.0f}) {
            const float x = side * 0.55f;
            shakes = std::min({shakes, Segment(p, {x, -0.4f}, {x + side * 0.15f, -0.15f}, w * 0.6f),
                               Segment(p, {x + side * 0.15f, -0.15f}, {x, 0.1f}, w * 0.6f),
                               Segment(p, {x, 0.1f}, {x + side * 0.15f, 0.35f}, w * 0.6f)});
        }
        return std::min(Phone(p, w), shakes);
    }
    case IconKind::VibrateOff:
        return StruckThrough(Phone(p, w), p, w * 0.8f);
    case IconKind::Restart: {
        // A circle turning clockwise, open at the top right, its head at the top pointing right.
        const float top = kPi * 100.0f / 180.0f;
        const float arc = Arc(p, {0.0f, 0.0f}, 0.55f, top, top + kPi * 290.0f / 180.0f, w);
        const std::array<Vec2, 3> head{Vec2{-0.12f, 0.88f}, Vec2{0.38f, 0.54f}, Vec2{-0.12f, 0.2f}};
        return std::min(arc, Polygon(p, head));
    }
    case IconKind::Hand: {
        const float palm = RoundedRectDistance(p - Vec2{0.05f, -0.35f}, {0.38f, 0.42f}, 0.2f);
        const float index = Segment(p, {-0.15f, -0.1f}, {-0.15f, 0.75f}, 0.13f);
        float folded = 1e9f;
        for (const float x : {0.08f, 0.26f, 0.42f})
            folded = std::min(folded, Segment(p, {x, -0.2f}, {x, 0.15f}, 0.1f));
        const float thumb = Segment(p, {-0.3f, -0.35f}, {-0.62f, -0.02f}, 0.12f);
        return std::min({palm, index, folded, thumb});
    }
    case IconKind::Video: {
        const std::array<Vec2, 4> lens{Vec2{0.3f, -0.12f}, Vec2{0.82f, -0.42f}, Vec2{0.82f, 0.42f},
                                       Vec2{0.3f, 0.12f}};
        const float body = RoundedRectDistance(p - Vec2{-0.22f, 0.0f}, {0.56f, 0.42f}, 0.12f);
        return std::min(body, Polygon(p, lens));
    }
    }
    // A value outside the enum is infinitely far in practice, so it draws nothing.
    return 1e9f;
}

// A ramp one pixel wide centred on the edge: -0.5 or less is fully covered, 0 is half, 0.25 gives
// 0.25, and 0.5 or more is clear.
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
            // Samples the pixel's centre and flips y, as image rows run downwards: with n = 8,
            // pixel (0, 0) is at (-3.5, 3.5).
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
            // v grows upwards, so a vertical gradient has `from` at the bottom and `to` at the
            // top.
            const float v = 1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(n);
            float t = v;
            if (s.direction == GradientDirection::Horizontal) t = u;
            // Doubling the distance from the centre makes t reach 1 at the middle of each side;
            // the corners, at up to about 1.41, are held at `to`.
            if (s.direction == GradientDirection::Radial)
                t = std::min(glm::length(Vec2{u, v} - 0.5f) * 2.0f, 1.0f);
            image.Set(x, y, LerpUnclamped(s.from, s.to, t));
        }
    }
    return image;
}

// Signed distance in picture pixels from p (pixels from the picture's centre, y up) to one
// layer's shape, and the layer's colour there.
struct LayerSample {
    float distance;
    Color color;
};

LayerSample SampleLayer(const SpriteLayer& layer, Vec2 p, float n) {
    // The rectangle holds two opposite corners as fractions of the picture, y up. With n = 100,
    // 0.25 to 0.75 becomes -25 to 25 pixels from the centre.
    const Vec2 lo = Vec2{layer.rect.x, layer.rect.y} * n - n / 2.0f;
    const Vec2 hi = Vec2{layer.rect.z, layer.rect.w} * n - n / 2.0f;
    const Vec2 centre = (lo + hi) / 2.0f;
    // abs accepts corners given in either order, and the floor of half a pixel keeps a flat
    // rectangle visible and the divisions by half below away from zero.
    const Vec2 half = glm::max(glm::abs(hi - lo) / 2.0f, Vec2{0.5f});
    Vec2 q = p - centre;
    if (layer.rotation != 0.0f) {
        // Turning the point by the opposite angle turns the shape itself counter-clockwise by
        // `rotation` degrees.
        const float a = -layer.rotation * kPi / 180.0f;
        q = {q.x * std::cos(a) - q.y * std::sin(a), q.x * std::sin(a) + q.y * std::cos(a)};
    }
    const float minHalf = std::min(half.x, half.y);
    // A layer's radius is a fraction of the picture's size, unlike a whole sprite's, which is in
    // pixels.
    const float radius = std::clamp(layer.radius * n, 0.0f, minHalf);
    switch (layer.shape) {
    case SpriteShape::Plain:
        return {RoundedRectDistance(q, half, 0.0f), layer.color};
    case SpriteShape::RoundedRect:
        return {RoundedRectDistance(q, half, radius), layer.color};
    case SpriteShape::Circle: {
        // An ellipse: the distance in the circle it is stretched from, scaled back (close to
        // the true distance near the edge, which is all the anti-aliasing needs).
        const Vec2 unit = q / half;
        return {(glm::length(unit) - 1.0f) * minHalf, layer.color};
    }
    case SpriteShape::Ring: {
        const float t = std::clamp(layer.radius * n, 1.0f, minHalf);
        const Vec2 unit = q / half;
        const float edge = (glm::length(unit) - 1.0f) * minHalf; // 0 on the outer edge
        // The band lies wholly inside the ellipse: the result is 0 at edge = 0 and at edge = -t,
        // and lowest halfway between.
        return {std::abs(edge + t / 2.0f) - t / 2.0f, layer.color};
    }
    case SpriteShape::Gradient: {
        // Measured from the turned point, so the gradient rotates with its layer. Pixels just
        // outside the edge can fall beyond 0..1, hence the clamp on t below.
        const Vec2 f = (q + half) / (2.0f * half); // 0..1 across the rectangle
        float t = f.y;
        if (layer.direction == GradientDirection::Horizontal) t = f.x;
        if (layer.direction == GradientDirection::Radial)
            t = std::min(glm::length(f - 0.5f) * 2.0f, 1.0f);
        return {RoundedRectDistance(q, half, radius),
                LerpUnclamped(layer.color, layer.to, std::clamp(t, 0.0f, 1.0f))};
    }
    case SpriteShape::Icon:
        if (const auto icon = IconKindFromName(layer.icon))
            return {IconDistance(*icon, q / minHalf) * minHalf, layer.color};
        break;
    case SpriteShape::File:
    case SpriteShape::Layered:
        break;
    }
    // Nested files, nested layers and unknown icon names draw nothing here, whereas
    // RasterizeSprite gives a plain picture for an unknown icon.
    return {1e9f, layer.color};
}

// The layers composited bottom first, each over the ones below it.
Image Layers(const Sprite& s, int n) {
    Image image(n, n);
    const float c = static_cast<float>(n) / 2.0f;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f - c, c - (static_cast<float>(y) + 0.5f)};
            Vec4 out{0.0f}; // premultiplied
            // A clear pixel takes the colour of the nearest shape, so filtering at the edges
            // blends towards that colour instead of darkening them.
            Color nearest = Color::White();
            float nearestDistance = 1e9f;
            for (const SpriteLayer& layer : s.layers) {
                const LayerSample sample = SampleLayer(layer, p, static_cast<float>(n));
                // A layer that draws nothing reports 1e9, which is not below the starting value,
                // so its colour is not picked up. On a tie the lower layer keeps its place.
                if (sample.distance < nearestDistance) {
                    nearestDistance = sample.distance;
                    nearest = sample.color;
                }
                const float a = Coverage(sample.distance) * sample.color.a;
                if (a <= 0.0f) continue;
                const Vec4 src{sample.color.r * a, sample.color.g * a, sample.color.b * a, a};
                // Half-covering opaque white over opaque red keeps half of each, and alpha comes
                // to 0.5 + 1 * 0.5 = 1.
                out = src + out * (1.0f - a);
            }
            // Divides by alpha to return to plain colour, which is only possible when something
            // was drawn.
            const Color pixel = out.w > 0.0f
                                    ? Color{out.x / out.w, out.y / out.w, out.z / out.w, out.w}
                                    : nearest.WithAlpha(0.0f);
            image.Set(x, y, pixel);
        }
    }
    return image;
}

} // namespace

float RoundedRectDistance(Vec2 point, Vec2 halfSize, float radius) {
    // abs folds the point into one quarter, and adding the radius shrinks the rectangle so that
    // subtracting it again rounds the corners. For half size 4 and radius 1, the point (4, 4)
    // gives q = (1, 1) and a distance of 0.41, outside; the centre gives -4. The radius should not
    // exceed the smaller half side.
    const Vec2 q = glm::abs(point) - halfSize + radius;
    return glm::length(glm::max(q, Vec2{0.0f})) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

Image RasterizeSprite(const Sprite& sprite) {
    // Handled before the size is worked out, because a loaded picture keeps its own dimensions and
    // ignores sprite.size.
    if (sprite.shape == SpriteShape::File) {
        if (auto image = LoadPng(sprite.name)) return std::move(*image);
        log::Warning("picture '{}' replaced by a plain sprite", sprite.name);
        return Image(kPlainSize, kPlainSize, Color::White());
    }
    // A size of 0 becomes 2 and 5000 becomes 1024. The minimum also keeps half at 1 or more, which
    // the ring's clamp from 1 to half requires.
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
        // The stroke's middle sits t / 2 inside the picture's edge, so the ring touches it: size
        // 64 with radius 8 fills from 24 to 32 pixels out.
        return Shape(n, [&](Vec2 p) { return std::abs(glm::length(p) - (half - t / 2)) - t / 2; });
    }
    case SpriteShape::Gradient:
        return Gradient(sprite, n);
    case SpriteShape::Icon:
        if (const auto icon = IconKindFromName(sprite.name))
            return Shape(n, [&](Vec2 p) { return IconDistance(*icon, p / half) * half; });
        break; // an unknown icon draws plain (the canvas bridge names it once)
    case SpriteShape::Layered:
        return Layers(sprite, n);
    case SpriteShape::File:
        break;
    }
    return Image(kPlainSize, kPlainSize, Color::White());
}

} // namespace engine::render
