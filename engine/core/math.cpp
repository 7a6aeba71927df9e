/*
 * Converts between quaternions, Euler angles in degrees and look directions, and steps numbers and
 * points toward targets. The functions hold no state, but EulerDegrees and ToEulerDegrees depend
 * on the same axis order and have to change together.
 */
#include "engine/core/math.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Quat EulerDegrees(const Vec3& d) {
    const Vec3 r = glm::radians(d);
    const Quat qx = glm::angleAxis(r.x, kRight);
    const Quat qy = glm::angleAxis(r.y, kUp);
    const Quat qz = glm::angleAxis(r.z, kForward);
    // The rightmost factor acts first, so z turns before x and x before y.
    return qy * qx * qz;
}

Vec3 ToEulerDegrees(const Quat& qIn) {
    const Quat q = glm::normalize(qIn);
    // Inverse of y * x * z.
    const float sinX = std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    // Past about 89.2 degrees of x, the y and z turns share nearly the same axis, so z becomes 0
    // and y takes both: (90, 50, 20) comes back as about (90, 30, 0).
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    } else {
        y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        z = 0.0f;
    }
    auto wrap = [](float radians) {
        float deg = glm::degrees(radians);
        deg = std::fmod(deg, 360.0f);
        if (deg < 0.0f) deg += 360.0f;
        // A tiny negative angle plus 360 can round to exactly 360, which has to become 0.
        if (deg >= 360.0f) deg -= 360.0f;
        return deg;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // An up parallel to forward gives a zero cross product, which can't be normalized, so another
    // axis stands in.
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::abs(f.y) < 0.99f ? kUp : kRight, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    const glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quat AngleAxisDegrees(float degrees, const Vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target prevents overshoot: 0 to 10 by 3 goes 3, 6, 9, 10.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    const Vec3 delta = target - current;
    const float dist = glm::length(delta);
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + delta / dist * maxDelta;
}

} // namespace engine
