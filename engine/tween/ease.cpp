/*
 * Maps a tween's time progress to its value progress, and eases to and from their names. Evaluate
 * pins both ends and passes what lies strictly between them to Curve, which picks a tweeny curve
 * or the local Flash. The name lookups and the list of eases share one constant table, so they
 * cannot disagree with each other. A new ease needs an entry in that table and a case in Curve.
 */
#include "engine/tween/ease.hpp"

#include <array>
#include <cmath>
#include <easing.h>

namespace engine::tween {
namespace {

using E = tweeny::easing;

// The spring's stiffness: about 60% of the way at a fifth of the time, 96% at half.
constexpr float kFlashStiffness = 10.0f;

// The step response of a critically damped spring, 1 - (1 + kt) * exp(-kt), which rises without
// passing its goal. At t = 1 the raw value is about 0.9995, so dividing by norm stretches the
// curve to reach 1 there and avoids a small jump where Evaluate pins the end.
float Flash(float t) {
    static const float norm = 1.0f - (1.0f + kFlashStiffness) * std::exp(-kFlashStiffness);
    const float kt = kFlashStiffness * t;
    return (1.0f - (1.0f + kt) * std::exp(-kt)) / norm;
}

struct Named {
    Ease ease;
    std::string_view name;
};

// The order must follow the enum's declaration, because AllEases promises that order and takes it
// from here. An ease left out would be missing from AllEases, would be named "Unknown" and could
// not be parsed.
constexpr std::array kNames{
    Named{Ease::Linear, "Linear"},
    Named{Ease::Flash, "Flash"},
    Named{Ease::InSine, "InSine"},
    Named{Ease::OutSine, "OutSine"},
    Named{Ease::InOutSine, "InOutSine"},
    Named{Ease::InQuad, "InQuad"},
    Named{Ease::OutQuad, "OutQuad"},
    Named{Ease::InOutQuad, "InOutQuad"},
    Named{Ease::InCubic, "InCubic"},
    Named{Ease::OutCubic, "OutCubic"},
    Named{Ease::InOutCubic, "InOutCubic"},
    Named{Ease::InQuart, "InQuart"},
    Named{Ease::OutQuart, "OutQuart"},
    Named{Ease::InOutQuart, "InOutQuart"},
    Named{Ease::InQuint, "InQuint"},
    Named{Ease::OutQuint, "OutQuint"},
    Named{Ease::InOutQuint, "InOutQuint"},
    Named{Ease::InExpo, "InExpo"},
    Named{Ease::OutExpo, "OutExpo"},
    Named{Ease::InOutExpo, "InOutExpo"},
    Named{Ease::InCirc, "InCirc"},
    Named{Ease::OutCirc, "OutCirc"},
    Named{Ease::InOutCirc, "InOutCirc"},
    Named{Ease::InBack, "InBack"},
    Named{Ease::OutBack, "OutBack"},
    Named{Ease::InOutBack, "InOutBack"},
    Named{Ease::InElastic, "InElastic"},
    Named{Ease::OutElastic, "OutElastic"},
    Named{Ease::InOutElastic, "InOutElastic"},
    Named{Ease::InBounce, "InBounce"},
    Named{Ease::OutBounce, "OutBounce"},
    Named{Ease::InOutBounce, "InOutBounce"},
};

// Built at compile time and sized from kNames, so it follows the table without a second list to
// maintain.
constexpr std::array<Ease, kNames.size()> kAll = [] {
    std::array<Ease, kNames.size()> all{};
    for (std::size_t i = 0; i < kNames.size(); ++i)
        all[i] = kNames[i].ease;
    return all;
}();

// Gets t strictly between 0 and 1 from Evaluate. Running each library curve from 0 to 1 makes its
// result the eased fraction itself: at t = 0.5, InQuad gives 0.25, OutQuad 0.75 and InOutQuad 0.5.
float Curve(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::Flash:
        return Flash(t);
    case Ease::InSine:
        return E::sinusoidalIn.run(t, 0.0f, 1.0f);
    case Ease::OutSine:
        return E::sinusoidalOut.run(t, 0.0f, 1.0f);
    case Ease::InOutSine:
        return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
    case Ease::InQuad:
        return E::quadraticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuad:
        return E::quadraticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuad:
        return E::quadraticInOut.run(t, 0.0f, 1.0f);
    case Ease::InCubic:
        return E::cubicIn.run(t, 0.0f, 1.0f);
    case Ease::OutCubic:
        return E::cubicOut.run(t, 0.0f, 1.0f);
    case Ease::InOutCubic:
        return E::cubicInOut.run(t, 0.0f, 1.0f);
    case Ease::InQuart:
        return E::quarticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuart:
        return E::quarticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuart:
        return E::quarticInOut.run(t, 0.0f, 1.0f);
    case Ease::InQuint:
        return E::quinticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuint:
        return E::quinticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuint:
        return E::quinticInOut.run(t, 0.0f, 1.0f);
    case Ease::InExpo:
        return E::exponentialIn.run(t, 0.0f, 1.0f);
    case Ease::OutExpo:
        return E::exponentialOut.run(t, 0.0f, 1.0f);
    case Ease::InOutExpo:
        return E::exponentialInOut.run(t, 0.0f, 1.0f);
    case Ease::InCirc:
        return E::circularIn.run(t, 0.0f, 1.0f);
    case Ease::OutCirc:
        return E::circularOut.run(t, 0.0f, 1.0f);
    case Ease::InOutCirc:
        return E::circularInOut.run(t, 0.0f, 1.0f);
    case Ease::InBack:
        // Back and elastic curves leave the 0..1 range on purpose; the result is not clamped here
        // or in Evaluate, so tracks must accept such values.
        return E::backIn.run(t, 0.0f, 1.0f);
    case Ease::OutBack:
        return E::backOut.run(t, 0.0f, 1.0f);
    case Ease::InOutBack:
        return E::backInOut.run(t, 0.0f, 1.0f);
    case Ease::InElastic:
        return E::elasticIn.run(t, 0.0f, 1.0f);
    case Ease::OutElastic:
        return E::elasticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutElastic:
        return E::elasticInOut.run(t, 0.0f, 1.0f);
    case Ease::InBounce:
        return E::bounceIn.run(t, 0.0f, 1.0f);
    case Ease::OutBounce:
        return E::bounceOut.run(t, 0.0f, 1.0f);
    case Ease::InOutBounce:
        return E::bounceInOut.run(t, 0.0f, 1.0f);
    }
    // Reached when the value matches no case, which then behaves as Linear.
    return t;
}

} // namespace

// The first test is written as a negated comparison because NaN compares false with everything:
// !(t > 0) is true for NaN and returns 0, while t <= 0 would let it through to Curve.
float Evaluate(Ease ease, float t) {
    // The curves' own ends are only close to 0 and 1 (the exponential ones by 2^-10), so the
    // ends are pinned here: a finished tween sits exactly on its end value.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return Curve(ease, t);
}

// The span views a constant with static lifetime, so callers may keep it.
std::span<const Ease> AllEases() {
    return kAll;
}

std::string_view EaseName(Ease ease) {
    for (const Named& n : kNames)
        if (n.ease == ease) return n.name;
    return "Unknown";
}

// Needs an exact match, so "outbounce" and an empty string give nothing, and so does the "Unknown"
// that EaseName falls back to.
std::optional<Ease> ParseEase(std::string_view name) {
    for (const Named& n : kNames)
        if (n.name == name) return n.ease;
    return std::nullopt;
}

} // namespace engine::tween
