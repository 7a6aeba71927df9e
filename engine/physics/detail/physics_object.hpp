#pragma once
// The world's record of one scene object that has physics components: it watches the object's
// transform, so only objects that moved are synced, and lists the object's colliders, body and
// mover in the order they entered.

#include "engine/scene/transform.hpp"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class Collider;
class Rigidbody;
class CharacterMover;
} // namespace engine

namespace engine::physics_detail {

class WorldImpl;

class PhysicsObject final : public TransformWatcher {
  public:
    PhysicsObject(WorldImpl& world, GameObject& object, std::uint32_t serial);
    ~PhysicsObject();
    PhysicsObject(const PhysicsObject&) = delete;
    PhysicsObject& operator=(const PhysicsObject&) = delete;

    void OnTransformChanged(Transform& watched) override;
    bool empty() const { return colliders.empty() && body == nullptr; }
    // Takes part in trigger overlaps: a body or a mover is on the object.
    bool moving() const { return body != nullptr || mover != nullptr; }

    GameObject& object;
    const std::uint32_t serial;
    std::vector<Collider*> colliders;
    Rigidbody* body = nullptr;
    CharacterMover* mover = nullptr;
    int dirtyIndex = -1;  // position in the world's dirty list
    int movingIndex = -1; // position in the world's list of moving records

  private:
    WorldImpl& world_;
};

} // namespace engine::physics_detail
