#pragma once
// The character mover's motion: sweeps of its capsule through the Bullet world in three passes
// (up by the step offset, along the ground with sliding, down again onto the ground), after
// pushing it out of anything it was left inside.

#include "engine/physics/character_mover.hpp"
#include "engine/physics/detail/world_impl.hpp"

namespace engine::physics_detail {

struct MoverSetup {
    const btConvexShape* shape = nullptr;
    btCollisionObject* self = nullptr; // the mover's own capsule body, which sweeps ignore
    const PhysicsObject* record = nullptr;
    int group = 0;
    int mask = 0;
    float halfHeight = 1.0f; // centre to the bottom of the capsule
    float skin = 0.02f;
    float stepOffset = 0.3f;
    float minGroundNormalY = 0.7f; // cos of the slope limit
};

struct MotionResult {
    Vec3 center{0.0f}; // where the capsule's centre ends
    CollisionFlags flags;
};

MotionResult MoveCapsule(btDiscreteDynamicsWorld& world, const MoverSetup& setup,
                         const Vec3& center, const Vec3& displacement, bool wasGrounded);

} // namespace engine::physics_detail
