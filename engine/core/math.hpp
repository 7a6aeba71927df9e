#pragma once
// Vector and rotation types of the runtime (glm), with the conversions the game uses.
// Conventions: left-handed like most game runtimes: x right, y up, z forward; angles in degrees.

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};

inline Quat IdentityQuat() {
    return Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// Rotation from Euler angles in degrees, applied z, then x, then y (the usual game order).
Quat EulerDegrees(const Vec3& degrees);
// Euler angles in degrees of a rotation, each in [0, 360).
Vec3 ToEulerDegrees(const Quat& q);
// Rotation that looks along forward with the given up (forward must not be zero).
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat AngleAxisDegrees(float degrees, const Vec3& axis);

float Lerp(float a, float b, float t);
float Clamp01(float v);
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);

} // namespace engine
