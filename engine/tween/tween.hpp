#pragma once
// Tweens for game code: one call starts one, bound to the object it changes.
//
//   tween::MoveY(transform(), y + 0.5f, 0.4f, {.ease = Ease::Linear,
//                                              .loops = kEndless, .loopType = LoopType::Yoyo});
//   tween::Scale(transform(), 0.0f, 0.75f).SetEase(Ease::InCubic).OnComplete([this] { ... });
//
// Game time and the OutQuad ease unless told otherwise. Values are read when the tween starts.
// Interface elements (anything with alpha/SetAlpha, color/SetColor, fillAmount/SetFillAmount,
// pivot/SetPivot or anchoredPosition/SetAnchoredPosition) have their own entries below, so this
// module needs nothing from the interface module.

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/shake_track.hpp"
#include "engine/tween/track.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/tween/tween_options.hpp"
#include "engine/tween/tween_service.hpp"

#include <concepts>
#include <functional>

namespace engine::tween {

inline TweenService& ServiceOf(Runtime& runtime) {
    return runtime.Module<TweenService>();
}

// --- transforms
Tween Move(Transform& target, Vec3 end, float duration, const TweenOptions& options = {});
Tween MoveX(Transform& target, float end, float duration, const TweenOptions& options = {});
Tween MoveY(Transform& target, float end, float duration, const TweenOptions& options = {});
Tween MoveZ(Transform& target, float end, float duration, const TweenOptions& options = {});
Tween LocalMove(Transform& target, Vec3 end, float duration, const TweenOptions& options = {});
Tween LocalMoveX(Transform& target, float end, float duration, const TweenOptions& options = {});
Tween LocalMoveY(Transform& target, float end, float duration, const TweenOptions& options = {});
Tween LocalMoveZ(Transform& target, float end, float duration, const TweenOptions& options = {});
Tween Scale(Transform& target, Vec3 end, float duration, const TweenOptions& options = {});
Tween Scale(Transform& target, float end, float duration, const TweenOptions& options = {});
// To Euler angles in degrees.
Tween Rotate(Transform& target, Vec3 endEuler, float duration,
             RotateMode mode = RotateMode::Shortest, const TweenOptions& options = {});
Tween LocalRotate(Transform& target, Vec3 endEuler, float duration,
                  RotateMode mode = RotateMode::Shortest, const TweenOptions& options = {});
Tween LookAt(Transform& target, Vec3 worldPoint, float duration, const TweenOptions& options = {},
             Vec3 up = kUp);
// Adds `byEuler` degrees (any size) to the rotation, together with whatever else turns it.
Tween BlendableRotateBy(Transform& target, Vec3 byEuler, float duration, Space space = Space::Self,
                        const TweenOptions& options = {});
Tween ShakePosition(Transform& target, float duration, const ShakeOptions& shake = {},
                    const TweenOptions& options = {});
// Strength in degrees per axis.
Tween ShakeRotation(Transform& target, float duration, const ShakeOptions& shake = {},
                    const TweenOptions& options = {});

// --- any value
// Not bound to any object: link it (SetLink) to what the getter and setter reach.
template <Tweenable T>
Tween To(Runtime& runtime, std::function<T()> get, std::function<void(const T&)> set, T end,
         float duration, const TweenOptions& options = {}) {
    return ServiceOf(runtime).Add(
        std::make_unique<ValueTrack<T>>(std::move(get), std::move(set), end), duration, options);
}
// Calls `onValue` with a number going from `from` to `to`.
Tween Float(Runtime& runtime, float from, float to, float duration,
            std::function<void(float)> onValue, const TweenOptions& options = {});
Tween Shake(Runtime& runtime, std::function<Vec3()> get, std::function<void(const Vec3&)> set,
            float duration, const ShakeOptions& shake = {}, const TweenOptions& options = {});

Sequence MakeSequence(Runtime& runtime);

// Kills the tweens that change or are linked to this object or component; returns how many.
int KillTweensOf(const GameObject& object, bool complete = false);
int KillTweensOf(const Component& component, bool complete = false);

// --- interface elements (any component with the accessors named)
template <class T>
concept AlphaTarget = std::derived_from<T, Component> && requires(T& t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
template <class T>
concept ColorTarget = std::derived_from<T, Component> && requires(T& t, const Color& c) {
    { t.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
};
template <class T>
concept FillTarget = std::derived_from<T, Component> && requires(T& t, float f) {
    { t.fillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(f);
};
template <class T>
concept PivotTarget = std::derived_from<T, Component> && requires(T& t, Vec2 p) {
    { t.pivot() } -> std::convertible_to<Vec2>;
    t.SetPivot(p);
};
template <class T>
concept AnchoredTarget = std::derived_from<T, Component> && requires(T& t, Vec2 p) {
    { t.anchoredPosition() } -> std::convertible_to<Vec2>;
    t.SetAnchoredPosition(p);
};

template <AlphaTarget T>
Tween Fade(T& target, float alpha, float duration, const TweenOptions& options = {}) {
    T* t = &target;
    return To<float>(
               target.runtime(), [t] { return static_cast<float>(t->alpha()); },
               [t](const float& a) { t->SetAlpha(a); }, alpha, duration, options)
        .SetTarget(target);
}
template <ColorTarget T>
Tween ColorTo(T& target, Color color, float duration, const TweenOptions& options = {}) {
    T* t = &target;
    return To<Color>(
               target.runtime(), [t] { return static_cast<Color>(t->color()); },
               [t](const Color& c) { t->SetColor(c); }, color, duration, options)
        .SetTarget(target);
}
template <FillTarget T>
Tween Fill(T& target, float amount, float duration, const TweenOptions& options = {}) {
    T* t = &target;
    return To<float>(
               target.runtime(), [t] { return static_cast<float>(t->fillAmount()); },
               [t](const float& f) { t->SetFillAmount(f); }, amount, duration, options)
        .SetTarget(target);
}
template <PivotTarget T>
Tween Pivot(T& target, Vec2 pivot, float duration, const TweenOptions& options = {}) {
    T* t = &target;
    return To<Vec2>(
               target.runtime(), [t] { return static_cast<Vec2>(t->pivot()); },
               [t](const Vec2& p) { t->SetPivot(p); }, pivot, duration, options)
        .SetTarget(target);
}
template <AnchoredTarget T>
Tween AnchorPos(T& target, Vec2 position, float duration, const TweenOptions& options = {}) {
    T* t = &target;
    return To<Vec2>(
               target.runtime(), [t] { return static_cast<Vec2>(t->anchoredPosition()); },
               [t](const Vec2& p) { t->SetAnchoredPosition(p); }, position, duration, options)
        .SetTarget(target);
}
template <AnchoredTarget T>
Tween AnchorPosY(T& target, float y, float duration, const TweenOptions& options = {}) {
    T* t = &target;
    return To<float>(
               target.runtime(), [t] { return static_cast<Vec2>(t->anchoredPosition()).y; },
               [t](const float& v) {
                   Vec2 p = t->anchoredPosition();
                   p.y = v;
                   t->SetAnchoredPosition(p);
               },
               y, duration, options)
        .SetTarget(target);
}
// Strength in interface units (x and y of `shake.strength`).
template <AnchoredTarget T>
Tween ShakeAnchorPos(T& target, float duration, const ShakeOptions& shake = {},
                     const TweenOptions& options = {}) {
    T* t = &target;
    return Shake(
               target.runtime(),
               [t] {
                   const Vec2 p = t->anchoredPosition();
                   return Vec3(p, 0.0f);
               },
               [t](const Vec3& v) { t->SetAnchoredPosition(Vec2(v)); }, duration, shake, options)
        .SetTarget(target);
}

} // namespace engine::tween
