#pragma once
// Easing curves: how a tween's progress in time maps to its progress in value.
// Every curve gives exactly 0 at t <= 0 and exactly 1 at t >= 1, so a tween always lands on its
// end value; back and elastic curves overshoot in between.

#include <optional>
#include <span>
#include <string_view>

namespace engine::tween {

// The families read best in rows.
// clang-format off
enum class Ease {
    Linear,
    // Ours: rises fast and settles on the end without overshoot (a critically damped spring).
    Flash,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// The eased progress at t (time progress, clamped to 0..1; NaN counts as 0).
float Evaluate(Ease ease, float t);

// Every ease, in declaration order.
std::span<const Ease> AllEases();
// "Linear", "OutBounce", ...: the enumerator's name.
std::string_view EaseName(Ease ease);
// The ease of that name (case-sensitive, as EaseName writes it); nothing for an unknown name.
std::optional<Ease> ParseEase(std::string_view name);

} // namespace engine::tween
