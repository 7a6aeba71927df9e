/*
 * Builds the track for each kind of tween and hands it, with its duration and options, to the
 * TweenService of the right runtime, which gives back the handle. The transform calls pass through
 * Bound, which reaches that service through the transform's own object and makes that object the
 * tween's target. Float and Shake take a runtime and plain functions instead, and set no target.
 * Shake settings go through Checked before a track sees them. Nothing is moved here: these calls
 * only register work for the service.
 */
#include "engine/tween/tween.hpp"

#include "engine/core/log.hpp"
#include "engine/tween/transform_tracks.hpp"

#include <algorithm>
#include <cmath>

namespace engine::tween {
namespace {

Runtime& RuntimeOf(Transform& t) {
    return t.gameObject().runtime();
}

// The tween is bound to the transform's object: it dies with it.
Tween Bound(Transform& target, std::unique_ptr<Track> track, float duration,
            const TweenOptions& options) {
    // The track keeps a plain reference to the transform, so the target must be set on every
    // transform tween; without it the track could be stepped after the object is gone.
    return ServiceOf(RuntimeOf(target))
        .Add(std::move(track), duration, options)
        .SetTarget(target.gameObject());
}

Tween Vector(Transform& target, VectorProperty property, Vec3 end, int axis, float duration,
             const TweenOptions& options) {
    return Bound(target, std::make_unique<VectorTrack>(target, property, end, axis), duration,
                 options);
}

// Out-of-range shake settings are logged and brought into range.
ShakeOptions Checked(ShakeOptions shake) {
    if (shake.vibrato < 1) {
        log::Warning("tween: a shake's vibrato must be 1 or more, got {}; using 1", shake.vibrato);
        shake.vibrato = 1;
    }
    // The range test is negated so that NaN, which fails both comparisons, is caught as well.
    if (!(shake.randomness >= 0.0f && shake.randomness <= 180.0f)) {
        // std::clamp would hand NaN back unchanged, so NaN becomes 0 first. Otherwise the nearer
        // bound wins: 200 gives 180 and -5 gives 0.
        const float fixed =
            std::isnan(shake.randomness) ? 0.0f : std::clamp(shake.randomness, 0.0f, 180.0f);
        log::Warning("tween: a shake's randomness must be 0..180 degrees, got {}; using {}",
                     shake.randomness, fixed);
        shake.randomness = fixed;
    }
    // Each axis is judged alone, so (2, infinity, 1) becomes (2, 0, 1). Negative and very large
    // finite strengths pass through as they are.
    for (int axis = 0; axis < 3; ++axis) {
        if (!std::isfinite(shake.strength[axis])) {
            log::Warning("tween: a shake's strength must be finite; axis {} set to 0", axis);
            shake.strength[axis] = 0.0f;
        }
    }
    return shake;
}

} // namespace

Tween Move(Transform& t, Vec3 end, float d, const TweenOptions& o) {
    return Vector(t, VectorProperty::Position, end, VectorTrack::kAllAxes, d, o);
}
// Vec3(end) puts the number in all three components, so whichever axis index is passed finds it
// there: an end of 5 travels as (5, 5, 5) with axis 0. The other single-axis calls do the same
// with 1 and 2.
Tween MoveX(Transform& t, float end, float d, const TweenOptions& o) {
    return Vector(t, VectorProperty::Position, Vec3(end), 0, d, o);
}
Tween MoveY(Transform& t, float end, float d, const TweenOptions& o) {
    return Vector(t, VectorProperty::Position, Vec3(end), 1, d, o);
}
Tween MoveZ(Transform& t, float end, float d, const TweenOptions& o) {
    return Vector(t, VectorProperty::Position, Vec3(end), 2, d, o);
}
Tween LocalMove(Transform& t, Vec3 end, float d, const TweenOptions& o) {
    return Vector(t, VectorProperty::LocalPosition, end, VectorTrack::kAllAxes, d, o);
}
Tween LocalMoveX(Transform& t, float end, float d, const TweenOptions& o) {
    return Vector(t, VectorProperty::LocalPosition, Vec3(end), 0, d, o);
}
Tween LocalMoveY(Transform& t, float end, float d, const TweenOptions& o) {
    return Vector(t, VectorProperty::LocalPosition, Vec3(end), 1, d, o);
}
Tween LocalMoveZ(Transform& t, float end, float d, const TweenOptions& o) {
    return Vector(t, VectorProperty::LocalPosition, Vec3(end), 2, d, o);
}
Tween Scale(Transform& t, Vec3 end, float d, const TweenOptions& o) {
    return Vector(t, VectorProperty::LocalScale, end, VectorTrack::kAllAxes, d, o);
}
// Uniform scaling: 2 becomes (2, 2, 2) and, unlike in the single-axis calls, all three components
// count.
Tween Scale(Transform& t, float end, float d, const TweenOptions& o) {
    return Scale(t, Vec3(end), d, o);
}

Tween Rotate(Transform& t, Vec3 endEuler, float d, RotateMode mode, const TweenOptions& o) {
    return Bound(t, std::make_unique<RotationTrack>(t, false, endEuler, mode), d, o);
}
Tween LocalRotate(Transform& t, Vec3 endEuler, float d, RotateMode mode, const TweenOptions& o) {
    return Bound(t, std::make_unique<RotationTrack>(t, true, endEuler, mode), d, o);
}
Tween LookAt(Transform& t, Vec3 worldPoint, float d, const TweenOptions& o, Vec3 up) {
    return Bound(t, std::make_unique<LookAtTrack>(t, worldPoint, up), d, o);
}
Tween BlendableRotateBy(Transform& t, Vec3 byEuler, float d, Space space, const TweenOptions& o) {
    return Bound(t, std::make_unique<BlendableRotateTrack>(t, byEuler, space), d, o);
}

// The duration goes in twice, once to the track and once to the service. The track's copy is
// raised to 0 if negative; the service receives the caller's value unchanged.
Tween ShakePosition(Transform& t, float d, const ShakeOptions& shake, const TweenOptions& o) {
    return Bound(t,
                 std::make_unique<ShakeTrack>(t, ShakeProperty::LocalPosition, Checked(shake),
                                              std::max(d, 0.0f)),
                 d, o);
}
Tween ShakeRotation(Transform& t, float d, const ShakeOptions& shake, const TweenOptions& o) {
    return Bound(t,
                 std::make_unique<ShakeTrack>(t, ShakeProperty::LocalRotation, Checked(shake),
                                              std::max(d, 0.0f)),
                 d, o);
}

Tween Float(Runtime& runtime, float from, float to, float d, std::function<void(float)> onValue,
            const TweenOptions& o) {
    // The caller's options are const and may be shared, so the change is made on a copy.
    TweenOptions absolute = o;
    // Were relative left on, going from 10 to 15 would end at 25, since the end would be added to
    // the start.
    absolute.relative = false; // `to` is where it ends, whatever the options say
    return To<float>(
        runtime, [from] { return from; },
        [fn = std::move(onValue)](const float& v) {
            // Calling an empty std::function throws, so a tween without a callback just runs its
            // time.
            if (fn) fn(v);
        },
        to, d, absolute);
}

// As no target is set, whatever the getter and setter reach must outlive the tween, or the caller
// must bind it on the returned handle, as ShakeAnchorPos does.
Tween Shake(Runtime& runtime, std::function<Vec3()> get, std::function<void(const Vec3&)> set,
            float d, const ShakeOptions& shake, const TweenOptions& o) {
    return ServiceOf(runtime).Add(std::make_unique<ValueShakeTrack>(std::move(get), std::move(set),
                                                                    Checked(shake),
                                                                    std::max(d, 0.0f)),
                                  d, o);
}

Sequence MakeSequence(Runtime& runtime) {
    return ServiceOf(runtime).AddSequence();
}

int KillTweensOf(const GameObject& object, bool complete) {
    // The module may be absent, in which case there is nothing to kill and the count is 0.
    TweenService* s = object.runtime().FindModule<TweenService>();
    return s ? s->KillTweensOf(object, complete) : 0;
}

int KillTweensOf(const Component& component, bool complete) {
    TweenService* s = component.runtime().FindModule<TweenService>();
    return s ? s->KillTweensOf(component, complete) : 0;
}

} // namespace engine::tween
