#pragma once
// What a camera shows: where it is, which way it looks, and its lens. Virtual cameras produce
// one each frame; the brain blends two of them and hands the result to the real camera.

#include "engine/core/math.hpp"

#include <string_view>

namespace engine::camera {

struct Lens {
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
};

// The lens with bad values (a field of view outside 1..179, a near clip not above 0, a far
// clip not beyond the near one, NaNs) replaced by `fallback`'s, each one logged with `who`.
Lens Checked(const Lens& lens, const Lens& fallback, std::string_view who);

struct CameraState {
    Vec3 position{0.0f};
    Quat rotation = IdentityQuat();
    Lens lens;
};

// `a` at 0, `b` at 1 (exactly), the rotation by the shortest way.
CameraState Interpolate(const CameraState& a, const CameraState& b, float t);

// The part of a gap closed in `dt` seconds by a damped follow whose damping is `damping`
// seconds (the time to close 99% of it); 0 damping closes it at once.
float DampFraction(float damping, float dt);

} // namespace engine::camera
