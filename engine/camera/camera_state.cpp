/*
 * Repairs lens values, blends two camera states and turns a damping time into a per-step fraction,
 * all without stored state.
 */
#include "engine/camera/camera_state.hpp"

#include "engine/core/log.hpp"

#include <cmath>

namespace engine::camera {

Lens Checked(const Lens& lens, const Lens& fallback, std::string_view who) {
    Lens out = lens;
    // The range tests are written negated so that a NaN, which fails both comparisons, also ends
    // in the fallback branch.
    if (!(lens.fieldOfView >= 1.0f && lens.fieldOfView <= 179.0f)) {
        log::Warning("{}: field of view must be 1..179 degrees, got {}; keeping {}", who,
                     lens.fieldOfView, fallback.fieldOfView);
        out.fieldOfView = fallback.fieldOfView;
    }
    if (!(lens.nearClip > 0.0f) || std::isinf(lens.nearClip)) {
        log::Warning("{}: near clip must be above 0, got {}; keeping {}", who, lens.nearClip,
                     fallback.nearClip);
        out.nearClip = fallback.nearClip;
    }
    // Compared with the near clip as already repaired above. With near 2000, far 1500 and a
    // fallback far of 1000, neither far lies beyond it, so 2000 * 1000 is used.
    if (!(lens.farClip > out.nearClip) || std::isinf(lens.farClip)) {
        const float far =
            fallback.farClip > out.nearClip ? fallback.farClip : out.nearClip * 1000.0f;
        log::Warning("{}: far clip must be beyond the near clip ({}), got {}; using {}", who,
                     out.nearClip, lens.farClip, far);
        out.farClip = far;
    }
    return out;
}

CameraState Interpolate(const CameraState& a, const CameraState& b, float t) {
    if (t <= 0.0f) return a;
    if (t >= 1.0f) return b;
    CameraState s;
    s.position = a.position + (b.position - a.position) * t;
    s.rotation = glm::normalize(glm::slerp(a.rotation, b.rotation, t));
    s.lens.fieldOfView = a.lens.fieldOfView + (b.lens.fieldOfView - a.lens.fieldOfView) * t;
    s.lens.nearClip = a.lens.nearClip + (b.lens.nearClip - a.lens.nearClip) * t;
    s.lens.farClip = a.lens.farClip + (b.lens.farClip - a.lens.farClip) * t;
    return s;
}

// Equal times shrink the gap by equal factors, so the frame rate does not change the pace: with
// damping 0.5, one step of 0.25 leaves 0.1 of the gap and two leave 0.01.
float DampFraction(float damping, float dt) {
    if (!(damping > 0.0f)) return 1.0f;
    if (!(dt > 0.0f)) return 0.0f;
    // After `damping` seconds 1% of the gap is left: exp(-ln(100)) = 0.01.
    constexpr float kLn100 = 4.605170186f;
    return 1.0f - std::exp(-kLn100 * dt / damping);
}

} // namespace engine::camera
