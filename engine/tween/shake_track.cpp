/*
 * Builds a random zigzag of offsets and plays it back on top of a starting value. Begin records
 * the origin and draws a new path from the context's generator; Apply then adds the path's offset
 * at the eased progress to that origin. Offsets do not accumulate from one Apply to the next, and
 * the path is zero at both ends, so the last Apply of a finished shake restores the origin. Begin
 * must come before Apply, as the path is empty until then.
 */
#include "engine/tween/shake_track.hpp"

#include <algorithm>
#include <cmath>

namespace engine::tween {
namespace {

// A random unit direction using only the axes that have a strength.
Vec3 RandomDirection(Random& random, const Vec3& strength) {
    // An axis without strength is zeroed before the length is measured, so the remaining axes
    // still give a full unit vector.
    const Vec3 mask{strength.x != 0.0f ? 1.0f : 0.0f, strength.y != 0.0f ? 1.0f : 0.0f,
                    strength.z != 0.0f ? 1.0f : 0.0f};
    for (int attempt = 0; attempt < 16; ++attempt) {
        // The braces fix the order of the three draws as x, y, z, which keeps a seeded replay the
        // same; call parentheses would leave the order open.
        const Vec3 v =
            Vec3{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)} *
            mask;
        const float length2 = glm::dot(v, v);
        // Points outside the unit ball are rejected to keep directions evenly spread, and tiny
        // ones because dividing by their length is imprecise.
        if (length2 > 1e-4f && length2 <= 1.0f) return v / std::sqrt(length2);
    }
    // After 16 misses the first axis with a strength is used; with no strength at all the result
    // is zero.
    for (int axis = 0; axis < 3; ++axis)
        if (mask[axis] != 0.0f) return Vec3(axis == 0, axis == 1, axis == 2);
    return Vec3(0.0f);
}

// Roughly the reverse of the previous direction, turned by up to `randomness` degrees.
Vec3 NextDirection(Random& random, const Vec3& previous, const Vec3& strength, float randomness) {
    const Vec3 back = -previous;
    const float degrees = random.Range(-randomness, randomness);
    Vec3 side = RandomDirection(random, strength);
    // Removes the part along back, leaving side perpendicular, so the angle below is the true
    // turn. With previous (1, 0, 0), side (0, 1, 0) and 60 degrees the result is about (-0.5,
    // 0.87, 0).
    side -= glm::dot(side, back) * back;
    const float sideLength = glm::length(side);
    if (sideLength < 1e-4f) return back; // one axis only: straight back
    side /= sideLength;
    const float a = glm::radians(degrees);
    return glm::normalize(back * std::cos(a) + side * std::sin(a));
}

Vec3 Round(const Vec3& v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

} // namespace

void ShakePath::Build(Random& random, const ShakeOptions& options, float duration) {
    // A vibrato of 10 over 0.5 seconds gives 5 segments and 6 points. At least two are needed to
    // have one point between the fixed zero ends.
    const int segments =
        std::max(2, static_cast<int>(std::lround(static_cast<float>(options.vibrato) * duration)));
    snapping_ = options.snapping;
    points_.assign(static_cast<std::size_t>(segments) + 1, Vec3(0.0f));
    Vec3 direction = RandomDirection(random, options.strength);
    for (int i = 1; i < segments; ++i) {
        if (i > 1)
            direction = NextDirection(random, direction, options.strength, options.randomness);
        // With 5 segments the inner points fade by 0.8, 0.6, 0.4 and 0.2.
        const float fade = options.fadeOut
                               ? static_cast<float>(segments - i) / static_cast<float>(segments)
                               : 1.0f;
        Vec3 offset = options.strength * direction * fade;
        if (snapping_) offset = Round(offset);
        points_[static_cast<std::size_t>(i)] = offset;
    }
}

Vec3 ShakePath::At(float eased) const {
    if (points_.size() < 2) return Vec3(0.0f);
    const int segments = static_cast<int>(points_.size()) - 1;
    const float x = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(segments);
    // The cap matters at eased 1, where x equals segments: k stays on the last segment and f
    // becomes 1, giving the final zero point without reading past the end. With 5 segments, eased
    // 0.5 gives x = 2.5, halfway between points 2 and 3.
    const int k = std::min(static_cast<int>(x), segments - 1);
    const float f = x - static_cast<float>(k);
    const Vec3 offset =
        Mix(points_[static_cast<std::size_t>(k)], points_[static_cast<std::size_t>(k) + 1], f);
    // Blending two whole-number points gives fractions, so the result is rounded again.
    return snapping_ ? Round(offset) : offset;
}

// ---------------------------------------------------------------- ShakeTrack

ShakeTrack::ShakeTrack(Transform& target, ShakeProperty property, const ShakeOptions& options,
                       float duration)
    : target_(target), property_(property), options_(options), duration_(duration) {}

void ShakeTrack::Begin(const TrackContext& context) {
    originPosition_ = target_.localPosition();
    originRotation_ = target_.localRotation();
    path_.Build(context.random, options_, duration_);
}

void ShakeTrack::Apply(float eased) {
    const Vec3 offset = path_.At(eased);
    if (property_ == ShakeProperty::LocalPosition) {
        target_.SetLocalPosition(originPosition_ + offset);
    } else {
        // A zero offset writes the origin itself, since multiplying by a computed identity could
        // change its last bits.
        target_.SetLocalRotation(offset == Vec3(0.0f) ? originRotation_
                                                      : originRotation_ * EulerDegrees(offset));
    }
}

// ---------------------------------------------------------------- ValueShakeTrack

ValueShakeTrack::ValueShakeTrack(std::function<Vec3()> get, std::function<void(const Vec3&)> set,
                                 const ShakeOptions& options, float duration)
    : get_(std::move(get)), set_(std::move(set)), options_(options), duration_(duration) {}

void ValueShakeTrack::Begin(const TrackContext& context) {
    // Without a getter the shake runs around zero.
    origin_ = get_ ? get_() : Vec3(0.0f);
    path_.Build(context.random, options_, duration_);
}

void ValueShakeTrack::Apply(float eased) {
    if (set_) set_(origin_ + path_.At(eased));
}

} // namespace engine::tween
