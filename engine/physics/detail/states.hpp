#pragma once
// What the physics world keeps for each collider and body in it. Owned by the component
// (so it dies with it) and managed only by WorldImpl.

#include "engine/physics/detail/bullet_math.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Collider;
class Rigidbody;
} // namespace engine

namespace engine::physics_detail {

class PhysicsObject;

// Kinds of Bullet objects, kept in btCollisionObject::userIndex2.
enum class Role : int { None = 0, Static = 1, Body = 2, Mover = 3, Trigger = 4, BodyPart = 5 };

struct ColliderState {
    Collider* collider = nullptr;
    PhysicsObject* record = nullptr;
    std::uint32_t serial = 0; // new for every entry into the world; orders pairs
    Role role = Role::None;
    std::unique_ptr<btConvexShape> shape;
    // Static colliders: a fixed object; movers: a kinematic capsule body.
    std::unique_ptr<btCollisionObject> object;
    btDbvtNode* leaf = nullptr;                    // trigger volumes
    Vec3 scale{1.0f};                              // world scale the shape was made for
    btTransform pose = btTransform::getIdentity(); // world pose of the shape
};

struct BodyState {
    Rigidbody* body = nullptr;
    PhysicsObject* record = nullptr;
    std::unique_ptr<btCompoundShape> compound;  // two colliders or more (or none)
    std::unique_ptr<btSphereShape> placeholder; // a body without colliders still falls
    std::unique_ptr<btRigidBody> rigid;
    std::vector<Collider*> parts; // compound child i is parts[i]
    Vec3 centerOfMass{0.0f};      // in the object's local axes, scaled
    Vec3 scale{1.0f};
};

} // namespace engine::physics_detail
