#include "engine/physics/detail/character_motion.hpp"

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {

namespace {

constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;

const PhysicsObject* RecordOf(const btCollisionObject* o) {
    switch (static_cast<Role>(o->getUserIndex2())) {
    case Role::Static:
    case Role::Mover:
        return static_cast<const ColliderState*>(o->getUserPointer())->record;
    case Role::Body:
        return static_cast<const BodyState*>(o->getUserPointer())->record;
    default:
        return nullptr;
    }
}

// Nearest hit of the capsule swept along a motion; the mover's own object and surfaces it is
// leaving are not hits.
struct SweepHit : btCollisionWorld::ClosestConvexResultCallback {
    SweepHit(const MoverSetup& s, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), setup(s), direction((to - from).normalized()) {
        m_collisionFilterGroup = s.group;
        m_collisionFilterMask = s.mask;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != setup.self && RecordOf(o) != setup.record;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                             bool normalInWorldSpace) override {
        const btVector3 n =
            normalInWorldSpace
                ? r.m_hitNormalLocal
                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(direction) >= 0) return 1; // moving away from it
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    const MoverSetup& setup;
    btVector3 direction;
};

struct Hit {
    bool hit = false;
    float travel = 0.0f; // how far the capsule may go, keeping the skin
    Vec3 normal{0.0f};
    Vec3 point{0.0f};
};

class Motion {
  public:
    Motion(btDiscreteDynamicsWorld& world, const MoverSetup& setup)
        : world_(world), setup_(setup) {}

    Hit Sweep(const Vec3& from, const Vec3& delta) const {
        const float length = glm::length(delta);
        if (length < 1e-6f) return {};
        const btTransform a(btQuaternion::getIdentity(), ToBt(from));
        const btTransform b(btQuaternion::getIdentity(), ToBt(from + delta));
        SweepHit cb(setup_, a.getOrigin(), b.getOrigin());
        world_.convexSweepTest(setup_.shape, a, b, cb);
        if (!cb.hasHit()) return {false, length, {}};
        return {true, std::max(cb.m_closestHitFraction * length - setup_.skin, 0.0f),
                glm::normalize(FromBt(cb.m_hitNormalWorld)), FromBt(cb.m_hitPointWorld)};
    }

    // Pushes the capsule out of solids it was left inside (something moved into it).
    Vec3 Depenetrate(Vec3 center) const {
        struct Deepest : btCollisionWorld::ContactResultCallback {
            const MoverSetup* setup = nullptr;
            btScalar depth = 0;
            btVector3 normal{0, 0, 0};
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                if (!ContactResultCallback::needsCollision(proxy)) return false;
                const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                return o != setup->self && RecordOf(o) != setup->record;
            }
            btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                                     int, const btCollisionObjectWrapper*, int, int) override {
                const btScalar d = cp.getDistance();
                if (d < depth) {
                    depth = d;
                    // normalOnB points from the other object towards us when we are object A.
                    normal = w0->getCollisionObject() == setup->self ? cp.m_normalWorldOnB
                                                                     : -cp.m_normalWorldOnB;
                }
                return 0;
            }
        };
        for (int i = 0; i < kDepenetrationIterations; ++i) {
            setup_.self->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
            Deepest cb;
            cb.setup = &setup_;
            cb.m_collisionFilterGroup = setup_.group;
            cb.m_collisionFilterMask = setup_.mask;
            world_.contactTest(setup_.self, cb);
            if (cb.depth > -1e-3f) break;
            center += FromBt(cb.normal) * (-cb.depth + 0.5f * setup_.skin);
        }
        return center;
    }

    // Moves along a motion, sliding along what it meets; walls count as vertical.
    Vec3 Slide(Vec3 center, const Vec3& motion, CollisionFlags& flags) const {
        Vec3 remaining = motion;
        for (int i = 0; i < kSlideIterations; ++i) {
            const float length = glm::length(remaining);
            if (length < 1e-6f) break;
            const Vec3 direction = remaining / length;
            const Hit hit = Sweep(center, remaining);
            if (!hit.hit) {
                center += remaining;
                break;
            }
            center += direction * hit.travel;
            Vec3 n = hit.normal;
            if (n.y < setup_.minGroundNormalY) {
                flags.sides = true;
                n.y = 0.0f; // no climbing walls by sliding up them
                if (glm::length(n) < 1e-6f) break;
                n = glm::normalize(n);
            }
            const Vec3 left = direction * (length - hit.travel);
            remaining = left - n * glm::dot(left, n);
            if (glm::dot(remaining, motion) <= 0.0f) break; // into a corner
        }
        return center;
    }

  private:
    btDiscreteDynamicsWorld& world_;
    const MoverSetup& setup_;
};

} // namespace

namespace {

struct Attempt {
    MotionResult result;
    bool failedStep = false; // stepped up but came down on something too high or too steep
};

Attempt Try(const Motion& motion, const MoverSetup& setup, const Vec3& start,
            const Vec3& displacement, float stepOffset) {
    Attempt out;
    Vec3 p = start;
    const float rise = std::max(displacement.y, 0.0f);
    const float fall = std::max(-displacement.y, 0.0f);
    const Vec3 along(displacement.x, 0.0f, displacement.z);

    // Up: the rising part of the motion, plus the step offset.
    float stepRaise = 0.0f;
    if (const float up = rise + stepOffset; up > 0.0f) {
        const Hit hit = motion.Sweep(p, Vec3(0.0f, up, 0.0f));
        p.y += hit.travel;
        if (hit.hit) out.result.flags.above = true;
        stepRaise = std::max(hit.travel - rise, 0.0f);
    }

    // Along: collide and slide.
    p = motion.Slide(p, along, out.result.flags);

    // Down: undo the step raise, fall, and look a little further for ground to stand on.
    if (displacement.y <= 0.0f || stepOffset > 0.0f) {
        const float down = stepRaise + fall;
        const Hit hit = motion.Sweep(p, Vec3(0.0f, -(down + 2.0f * setup.skin), 0.0f));
        if (hit.hit) {
            p.y -= hit.travel;
            // An edge met on the way up a step holds the capsule like ground when it is no
            // higher than the step offset above where the capsule stood.
            const float startBottom = start.y - setup.halfHeight;
            const bool walkable = hit.normal.y >= setup.minGroundNormalY;
            const bool stepEdge =
                stepOffset > 0.0f && hit.point.y <= startBottom + stepOffset + setup.skin;
            if (walkable || stepEdge)
                out.result.flags.below = true;
            else
                out.result.flags.sides = true;
            out.failedStep = stepOffset > 0.0f && !walkable && !stepEdge;
        } else {
            p.y -= down;
        }
    }
    out.result.center = p;
    return out;
}

} // namespace

MotionResult MoveCapsule(btDiscreteDynamicsWorld& world, const MoverSetup& setup, const Vec3& start,
                         const Vec3& displacement, bool wasGrounded) {
    const Motion motion(world, setup);
    const Vec3 p = motion.Depenetrate(start);
    const bool walking =
        wasGrounded && glm::length(Vec3(displacement.x, 0.0f, displacement.z)) > 1e-6f;
    // Most moves meet nothing on the way: try without the step first, and step up only when
    // something stood in the way.
    Attempt attempt = Try(motion, setup, p, displacement, 0.0f);
    if (walking && attempt.result.flags.sides) {
        Attempt stepped = Try(motion, setup, p, displacement, setup.stepOffset);
        if (!stepped.failedStep) attempt = stepped;
    }
    setup.self->setWorldTransform(
        btTransform(btQuaternion::getIdentity(), ToBt(attempt.result.center)));
    return attempt.result;
}

} // namespace engine::physics_detail
