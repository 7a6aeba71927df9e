#pragma once
// The Bullet side of PhysicsWorld: the dynamics world of solid colliders and bodies, the trigger
// tree, the records of objects with physics, the transforms that moved, and the trigger pairs.
// Split by job over world_objects.cpp (entering and leaving), world_step.cpp (the step and the
// syncing both ways), world_triggers.cpp (overlaps and entries) and world_queries.cpp (rays,
// sweeps, joints).

#include "engine/core/ref.hpp"
#include "engine/physics/detail/physics_object.hpp"
#include "engine/physics/detail/states.hpp"
#include "engine/physics/detail/trigger_index.hpp"
#include "engine/physics/physics_world.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {
class CharacterMover;
}

namespace engine::physics_detail {

// An overlap of a trigger volume and another collider, keyed by their serials.
struct TriggerPair {
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    Ref<Collider> trigger;
    Ref<Collider> other;
    bool operator<(const TriggerPair& o) const {
        return low != o.low ? low < o.low : high < o.high;
    }
    bool operator==(const TriggerPair& o) const { return low == o.low && high == o.high; }
};

// World pose and scale of a scene object.
struct ObjectPose {
    Vec3 position{0.0f};
    Quat rotation = IdentityQuat();
    Vec3 scale{1.0f};
};
ObjectPose PoseOf(const GameObject& object);

class WorldImpl {
  public:
    explicit WorldImpl(Runtime& runtime);
    ~WorldImpl();
    WorldImpl(const WorldImpl&) = delete;
    WorldImpl& operator=(const WorldImpl&) = delete;

    // --- entering and leaving (world_objects.cpp)
    void AttachCollider(Collider& collider);
    void DetachCollider(Collider& collider);
    // Shape or role settings changed: rebuilt in place, still the same collider for entries.
    void RebuildCollider(Collider& collider);
    void AttachBody(Rigidbody& body);
    void DetachBody(Rigidbody& body);
    // Mass, damping, gravity, kinematic flag or constraints changed.
    void RefreshBody(Rigidbody& body);
    void MarkDirty(PhysicsObject& record);

    // --- the step (world_step.cpp)
    void Simulate(float seconds);
    // Pushes one object's transform to its colliders and body now.
    void SyncRecord(PhysicsObject& record);

    // --- triggers (world_triggers.cpp)
    // Overlaps of a mover at its current place, kept until the next step's entries.
    void NoteMoverOverlaps(const PhysicsObject& record);

    // --- queries and joints (world_queries.cpp)
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                      float maxDistance) const;
    // The collider of a hit Bullet object (child: compound child index, or -1).
    static Collider* ColliderOf(const btCollisionObject* object, int child);
    // A joint between two bodies in the world; removed with either body. 0 when refused.
    int AddJoint(std::unique_ptr<btTypedConstraint> joint, Rigidbody& a, Rigidbody& b);
    void RemoveJoint(int id);
    btTypedConstraint* joint(int id) const;

    // --- layers
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const { return (masks_[Clamp(a)] >> Clamp(b)) & 1u; }
    int GroupOf(int layer) const { return static_cast<int>(1u << Clamp(layer)); }
    int MaskOf(int layer) const { return static_cast<int>(masks_[Clamp(layer)]); }
    static int Clamp(int layer) { return layer < 0 ? 0 : layer > 31 ? 31 : layer; }

    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
    const btDiscreteDynamicsWorld& dynamics() const { return *dynamics_; }
    Runtime& runtime() { return runtime_; }
    PhysicsStepStats stats;
    int colliders = 0;
    int bodies = 0;
    const TriggerIndex& triggers() const { return triggers_; }

  private:
    struct Joint {
        int id = 0;
        std::unique_ptr<btTypedConstraint> constraint;
        Rigidbody* a = nullptr;
        Rigidbody* b = nullptr;
    };

    PhysicsObject& RecordFor(GameObject& object);
    void ReleaseIfEmpty(PhysicsObject& record);
    void Place(Collider& collider);
    void Unplace(Collider& collider);
    void BuildBody(BodyState& body);
    void RebuildBody(BodyState& body);
    void AddBodyToWorld(BodyState& body);
    void RemoveBodyJoints(Rigidbody& body);
    btTransform ShapePose(const Collider& collider, const ObjectPose& pose) const;
    btTransform BodyPose(const BodyState& body, const ObjectPose& pose) const;

    void SyncDirty();
    void PullBodies();
    void FindOverlaps(std::vector<TriggerPair>& out);
    void CollectFor(const PhysicsObject& record, std::vector<TriggerPair>& out);
    void Deliver(const std::vector<TriggerPair>& entries);

    Runtime& runtime_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    TriggerIndex triggers_;
    std::array<std::uint32_t, 32> masks_;

    // Looked up by object, never walked: walks go through the ordered lists below.
    std::unordered_map<const GameObject*, std::unique_ptr<PhysicsObject>> records_;
    std::vector<PhysicsObject*> dirty_;  // nulls where a record left
    std::vector<PhysicsObject*> moving_; // records with a body or a mover, in entry order
    std::vector<Rigidbody*> dynamicBodies_;
    std::vector<Joint> joints_;
    int nextJoint_ = 1;
    std::uint32_t nextSerial_ = 1;

    std::vector<TriggerPair> previous_;
    std::vector<TriggerPair> current_;
    std::vector<TriggerPair> pending_; // mover overlaps between steps
    std::vector<TriggerPair> entries_;
    bool stepping_ = false;
    bool triggersMoved_ = true; // since the last overlap search; sleeping bodies skip it otherwise
};

} // namespace engine::physics_detail
