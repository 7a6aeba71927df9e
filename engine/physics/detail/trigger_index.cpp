#include "engine/physics/detail/trigger_index.hpp"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine::physics_detail {

btDbvtNode* TriggerIndex::Insert(ColliderState& trigger, const btVector3& min,
                                 const btVector3& max) {
    ++count_;
    ++inserted_;
    return tree_.insert(btDbvtVolume::FromMM(min, max), &trigger);
}

void TriggerIndex::Update(btDbvtNode* leaf, const btVector3& min, const btVector3& max) {
    // A volume that spins or bobs in place stays inside its leaf's box grown by the margin, and
    // the tree is left alone; the exact test of each candidate makes the looser box harmless.
    btDbvtVolume volume = btDbvtVolume::FromMM(min, max);
    tree_.update(leaf, volume, kLeafMargin);
}

void TriggerIndex::Remove(btDbvtNode* leaf) {
    tree_.remove(leaf);
    --count_;
}

void TriggerIndex::Query(const btVector3& min, const btVector3& max,
                         const std::function<void(ColliderState&)>& fn) const {
    struct Collect : btDbvt::ICollide {
        const std::function<void(ColliderState&)>* fn;
        void Process(const btDbvtNode* leaf) override {
            (*fn)(*static_cast<ColliderState*>(leaf->data));
        }
    } collect;
    collect.fn = &fn;
    if (!tree_.m_root) return;
    // Volumes inserted one by one along a track make a lopsided tree: rebalance after many
    // insertions, a little after a few.
    if (inserted_ > 0) {
        if (inserted_ > count_ / 4 + 16)
            tree_.optimizeTopDown();
        else
            tree_.optimizeIncremental(inserted_);
        inserted_ = 0;
    }
    stack_.resize(0);
    if (stack_.capacity() < 64) stack_.reserve(64);
    tree_.collideTVNoStackAlloc(tree_.m_root, btDbvtVolume::FromMM(min, max), stack_, collect);
}

bool ShapesOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                   const btTransform& poseB) {
    btVector3 guess = poseA.getOrigin() - poseB.getOrigin();
    if (guess.length2() < SIMD_EPSILON) guess = btVector3(1, 0, 0);
    btGjkEpaSolver2::sResults results;
    // Distance works on the shapes without their margins: add them back.
    if (btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, guess, results))
        return results.distance < a.getMargin() + b.getMargin();
    return true; // the cores already intersect
}

} // namespace engine::physics_detail
