// The physics step and the syncing of transforms and Bullet both ways.

#include "engine/physics/collider.hpp"
#include "engine/physics/detail/world_impl.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/game_object.hpp"

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {

namespace {

bool ScaleChanged(const Vec3& a, const Vec3& b) {
    const Vec3 d = glm::abs(a - b);
    // The tolerance grows with the scale: about 2e-5 at a scale of 1 and 1e-3 at 100.
    return std::max({d.x, d.y, d.z}) >
           1e-5f * (1.0f + std::max({std::abs(a.x), std::abs(a.y), std::abs(a.z)}));
}

// Pose read back from a transform after we wrote it: equal up to the transform's rounding.
bool SamePose(const btTransform& a, const btTransform& b) {
    // The tolerance widens with distance from the origin, where floats are coarser: 1e-3 at 9
    // units out.
    const btScalar tolerance = 1e-4f * (1.0f + a.getOrigin().length());
    if ((a.getOrigin() - b.getOrigin()).length() > tolerance) return false;
    // The absolute value is needed because q and -q are the same rotation. The limit allows
    // roughly 0.16 degrees.
    return std::abs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-6f;
}

} // namespace

void WorldImpl::Simulate(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) return;
    // Only the step count carries over; the other figures start again from zero.
    stats = PhysicsStepStats{stats.steps + 1, 0, 0, 0, 0};
    stepping_ = true;
    // Changes made to transforms since the last step must reach Bullet before it simulates.
    SyncDirty();
    // With zero substeps Bullet takes one step of exactly this length, without splitting it or
    // carrying time over.
    dynamics_->stepSimulation(seconds, 0, seconds);
    PullBodies();
    SyncDirty(); // trigger volumes and colliders below moved bodies follow them
    FindOverlaps(current_);
    std::vector<TriggerPair> entries;
    // Entries are pairs present now but not after the last step: {(1,4), (2,7)} against {(1,4)}
    // gives (2,7). Both lists must be sorted by TriggerPair's operator<.
    std::set_difference(current_.begin(), current_.end(), previous_.begin(), previous_.end(),
                        std::back_inserter(entries));
    previous_.swap(current_);
    stats.triggerOverlaps = static_cast<int>(previous_.size());
    stepping_ = false;
    // Delivery comes last, when the pairs are stored and stepping_ is off again.
    Deliver(entries);
}

void WorldImpl::SyncDirty() {
    // A record leaving during the walk leaves a null; syncing adds no records.
    for (std::size_t i = 0; i < dirty_.size(); ++i) {
        PhysicsObject* record = dirty_[i];
        if (!record) continue;
        // Reset before syncing, or MarkDirty would keep ignoring this record.
        record->dirtyIndex = -1;
        SyncRecord(*record);
        ++stats.synced;
    }
    dirty_.clear();
}

void WorldImpl::SyncRecord(PhysicsObject& record) {
    const ObjectPose pose = PoseOf(record.object);
    for (Collider* c : record.colliders) {
        ColliderState& s = *c->state();
        if (s.role == Role::BodyPart) continue; // moves with its body
        if (ScaleChanged(s.scale, pose.scale)) {
            // The rebuild also computes a fresh pose, so nothing is left to do for this collider.
            RebuildCollider(*c);
            continue;
        }
        s.pose = ShapePose(*c, pose);
        switch (s.role) {
        case Role::Static:
        case Role::Mover:
            s.object->setWorldTransform(s.pose);
            // The world does not refresh the boxes of inactive objects by itself, so a moved
            // static needs this to be found at its new place.
            dynamics_->updateSingleAabb(s.object.get());
            break;
        case Role::Trigger: {
            triggersMoved_ = true;
            btVector3 mn, mx;
            s.shape->getAabb(s.pose, mn, mx);
            triggers_.Update(s.leaf, mn, mx);
            break;
        }
        default:
            break;
        }
    }
    Rigidbody* body = record.body;
    BodyState* b = body ? body->state() : nullptr;
    if (!b || !b->rigid) return;
    if (ScaleChanged(b->scale, pose.scale)) {
        RebuildBody(*b);
        return;
    }
    const btTransform target = BodyPose(*b, pose);
    btRigidBody& rigid = *b->rigid;
    if (body->isKinematic()) {
        // Bullet derives the kinematic velocity from the last step's pose to this one.
        rigid.setWorldTransform(target);
        return;
    }
    // Without this check, writing a pose back would wake the body each step and it could never
    // fall asleep.
    if (SamePose(rigid.getWorldTransform(), target)) return; // our own write-back
    rigid.setWorldTransform(target);
    // A pose set from outside is a jump, not motion, so the interpolation pose moves along with
    // it.
    rigid.setInterpolationWorldTransform(target);
    rigid.activate(true);
    dynamics_->updateSingleAabb(&rigid);
}

void WorldImpl::PullBodies() {
    for (PhysicsObject* record : moving_) {
        Rigidbody* body = record->body;
        BodyState* b = body ? body->state() : nullptr;
        // Kinematic bodies are driven by their transform, and sleeping ones have not moved, so
        // neither is written back.
        if (!b || !b->rigid || body->isKinematic() || !b->rigid->isActive()) continue;
        const btTransform& t = b->rigid->getWorldTransform();
        const Quat rotation = FromBt(t.getRotation());
        Transform& transform = record->object.transform();
        transform.SetRotation(rotation);
        // Inverse of BodyPose: with the centre of mass 1 above the object's origin and no
        // rotation, a body at height 3 puts the object at 2.
        transform.SetPosition(FromBt(t.getOrigin()) - rotation * b->centerOfMass);
    }
}

} // namespace engine::physics_detail
