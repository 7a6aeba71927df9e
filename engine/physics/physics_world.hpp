#pragma once
// The physics world of a runtime: one Bullet world for all loaded scenes, made on first use by
// runtime.Module<PhysicsWorld>() (any collider or body does it). It is stepped once per fixed
// step, in this order:
//   1 transforms that moved since the last step are pushed to their colliders and bodies;
//   2 Bullet advances by the fixed step;
//   3 dynamic bodies' poses are written back to their transforms;
//   4 overlaps of bodies and movers with trigger volumes are gathered through the broadphase,
//     and each overlap that did not exist at the previous step is delivered as OnTriggerEnter
//     to the components of both objects (the trigger volume's object first).
// Layers: each collider has a layer 0..31; pairs of layers that do not collide ignore each
// other for contacts, sweeps and triggers.

#include "engine/core/math.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

class Runtime;
class Collider;
namespace physics_detail {
class WorldImpl;
}

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
};

// Counters of the last step, for tests and benchmarks.
struct PhysicsStepStats {
    std::int64_t steps = 0;    // since the world was made
    int synced = 0;            // objects whose transforms were pushed to Bullet
    int triggerCandidates = 0; // broadphase candidates tested exactly
    int triggerOverlaps = 0;   // overlapping pairs after the step
    int triggerEntries = 0;    // entries delivered
};

class PhysicsWorld {
  public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec3 gravity() const;
    void SetGravity(const Vec3& gravity);

    static constexpr int kLayers = 32;
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;

    // The nearest solid collider along a ray (direction need not be unit length).
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                      float maxDistance) const;

    // One step of the given duration; the runtime's fixed-step hook calls it.
    void Simulate(float seconds);
    const PhysicsStepStats& stats() const;

    int colliderCount() const;
    int triggerCount() const;
    int bodyCount() const;

    Runtime& runtime() const { return runtime_; }
    // Used by the physics components.
    physics_detail::WorldImpl& impl() { return *impl_; }

  private:
    Runtime& runtime_;
    std::unique_ptr<physics_detail::WorldImpl> impl_;
};

} // namespace engine
