#pragma once
// The trigger volumes' own broadphase: a dynamic AABB tree. Trigger volumes live here and not in
// the Bullet world, so thousands of them cost nothing per step: each step only the bodies and
// movers ask the tree what is near them.

#include "engine/physics/detail/states.hpp"

#include <functional>

namespace engine::physics_detail {

class TriggerIndex {
  public:
    TriggerIndex() = default;
    TriggerIndex(const TriggerIndex&) = delete;
    TriggerIndex& operator=(const TriggerIndex&) = delete;

    btDbvtNode* Insert(ColliderState& trigger, const btVector3& min, const btVector3& max);
    void Update(btDbvtNode* leaf, const btVector3& min, const btVector3& max);
    void Remove(btDbvtNode* leaf);
    // Calls fn for every trigger whose box overlaps [min, max].
    void Query(const btVector3& min, const btVector3& max,
               const std::function<void(ColliderState&)>& fn) const;
    int size() const { return count_; }

  private:
    static constexpr btScalar kLeafMargin = 0.1f; // metres a leaf's box is grown when it moves

    mutable btDbvt tree_;
    mutable btAlignedObjectArray<const btDbvtNode*> stack_; // kept between queries: no allocation
    int count_ = 0;
    mutable int inserted_ = 0; // since the tree was last rebalanced
};

// Exact test of two convex shapes at their poses (GJK with the shapes' margins).
bool ShapesOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                   const btTransform& poseB);

} // namespace engine::physics_detail
