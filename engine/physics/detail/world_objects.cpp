// Colliders and bodies entering and leaving the Bullet world.

#include "engine/core/log.hpp"
#include "engine/physics/character_mover.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/detail/world_impl.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/game_object.hpp"

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {

namespace {

// Broadphase pairs: the layers must meet, and at least one side must be a dynamic body
// (static and kinematic objects never push each other, so their pairs are skipped).
struct PairFilter final : btOverlapFilterCallback {
    // Bullet asks this for each candidate pair of overlapping boxes before it caches the pair; a
    // refused pair gets no contact manifold.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Both directions must agree: each side's group bit has to be present in the other side's
        // mask.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        // Bullet stores the collision object itself as the proxy's client pointer, which is what
        // makes these casts valid.
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        return !(a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject());
    }
};
// The world keeps only this object's address, so it needs static lifetime.
PairFilter gPairFilter; // stateless

// Bullet's default pools hold 4,096 contact manifolds and as many collision algorithms, some
// 4 MB written through at construction: most of a headless run's start. A level keeps far
// fewer pairs touching; past the pools Bullet allocates each one from the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

// This measures the bounding box in the shape's own frame, not the true volume: a sphere of radius
// 0.5 counts as 1, not about 0.52. The floor of 1e-9 keeps a flat shape from weighing nothing, so
// RebuildBody never divides by zero when it has at least one part.
float Volume(const btConvexShape& shape) {
    btVector3 mn, mx;
    shape.getAabb(btTransform::getIdentity(), mn, mx);
    const btVector3 e = mx - mn;
    return std::max(e.x() * e.y() * e.z(), 1e-9f);
}

} // namespace

ObjectPose PoseOf(const GameObject& object) {
    const Transform& t = object.transform();
    return {t.position(), t.rotation(), t.lossyScale()};
}

WorldImpl::WorldImpl(Runtime& runtime)
    : runtime_(runtime), config_(std::make_unique<btDefaultCollisionConfiguration>(SmallPools())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                          solver_.get(), config_.get())) {
    // All bits set: each layer starts out colliding with all 32, itself included.
    masks_.fill(0xFFFFFFFFu);
    dynamics_->setGravity(btVector3(0, -9.81f, 0));
    // Static objects' boxes are refreshed when they move, not every step for all of them.
    dynamics_->setForceUpdateAllAabbs(false);
    dynamics_->getPairCache()->setOverlapFilterCallback(&gPairFilter);
    // Six solver passes, as game runtimes commonly use: enough for stacks and ragdolls.
    dynamics_->getSolverInfo().m_numIterations = 6;
}

// Order matters here: constraints refer to bodies, so they leave the world and are freed before
// the bodies are taken out.
WorldImpl::~WorldImpl() {
    // Scenes are gone before modules, so normally nothing is left; leave Bullet consistent
    // anyway for components that outlive us.
    for (auto& j : joints_)
        dynamics_->removeConstraint(j.constraint.get());
    joints_.clear();
    // Walking backwards keeps the index valid while each removal shrinks the array.
    for (int i = dynamics_->getNumCollisionObjects() - 1; i >= 0; --i)
        dynamics_->removeCollisionObject(dynamics_->getCollisionObjectArray()[i]);
    records_.clear();
}

// ---------------------------------------------------------------- records

PhysicsObject& WorldImpl::RecordFor(GameObject& object) {
    // The lookup inserts an empty slot for an unknown object, filled on the next line. Records and
    // colliders draw serials from the same counter, so no two of them share a number.
    auto& slot = records_[&object];
    if (!slot) slot = std::make_unique<PhysicsObject>(*this, object, nextSerial_++);
    return *slot;
}

// Brings the moving list in line with what the record now holds, then destroys the record if
// nothing is left. Attach and detach call it last because the reference may be dead afterwards.
void WorldImpl::ReleaseIfEmpty(PhysicsObject& record) {
    const bool moving = record.moving();
    if (!moving && record.movingIndex >= 0) {
        // Erasing in the middle keeps entry order but shifts the later records, so their indices
        // are rewritten: with A, B, C at 0, 1, 2, removing B leaves C at 1.
        moving_.erase(moving_.begin() + record.movingIndex);
        for (std::size_t i = 0; i < moving_.size(); ++i)
            moving_[i]->movingIndex = static_cast<int>(i);
        record.movingIndex = -1;
    } else if (moving && record.movingIndex < 0) {
        record.movingIndex = static_cast<int>(moving_.size());
        moving_.push_back(&record);
    }
    if (!record.empty()) return;
    // The slot is nulled rather than erased, so the indices other dirty records hold stay right
    // and a running SyncDirty walk can skip it.
    if (record.dirtyIndex >= 0) dirty_[static_cast<std::size_t>(record.dirtyIndex)] = nullptr;
    records_.erase(&record.object);
}

// A record is queued at most once: a dirtyIndex of zero or more means it is already waiting.
// SyncDirty resets it to -1.
void WorldImpl::MarkDirty(PhysicsObject& record) {
    if (record.dirtyIndex >= 0) return;
    record.dirtyIndex = static_cast<int>(dirty_.size());
    dirty_.push_back(&record);
}

// ---------------------------------------------------------------- colliders

btTransform WorldImpl::ShapePose(const Collider& collider, const ObjectPose& pose) const {
    // The centre is scaled axis by axis before rotation: a centre of (1, 0, 0) under a scale of 2
    // sits 2 units out along the object's own x axis.
    const Vec3 offset = collider.center() * pose.scale;
    // Upright colliders ignore the object's rotation for the offset as well as for the shape, so
    // tilting the object does not swing them aside.
    if (collider.keepsUpright()) return ToBt(pose.position + offset, IdentityQuat());
    return ToBt(pose.position + pose.rotation * offset, pose.rotation);
}

// The state and the entry in record.colliders must both exist before Place runs: Place
// dereferences the state, and for a body part RebuildBody finds the collider by walking that list.
// A second call for an attached collider does nothing.
void WorldImpl::AttachCollider(Collider& collider) {
    if (collider.state()) return;
    PhysicsObject& record = RecordFor(collider.gameObject());
    auto state = std::make_unique<ColliderState>();
    state->collider = &collider;
    state->record = &record;
    state->serial = nextSerial_++;
    collider.SetState(std::move(state));
    record.colliders.push_back(&collider);
    if (auto* mover = dynamic_cast<CharacterMover*>(&collider)) {
        if (record.mover)
            log::Warning("{}: a second character mover on one object", collider.DebugName());
        record.mover = mover;
    }
    ++colliders;
    Place(collider);
    ReleaseIfEmpty(record); // joins the moving list when it became one
}

// The collider is unplaced while its state and record are still whole, since Unplace needs the
// role, the leaf or the Bullet object kept there. ReleaseIfEmpty comes last because it may free
// the record.
void WorldImpl::DetachCollider(Collider& collider) {
    ColliderState* state = collider.state();
    if (!state) return;
    PhysicsObject& record = *state->record;
    Unplace(collider);
    std::erase(record.colliders, &collider);
    if (record.mover == &collider) record.mover = nullptr;
    collider.TakeState();
    --colliders;
    ReleaseIfEmpty(record);
}

// Only the shape, role and Bullet side are replaced. The ColliderState stays, and with it the
// serial that trigger pairs are keyed by.
void WorldImpl::RebuildCollider(Collider& collider) {
    if (!collider.state()) return;
    Unplace(collider);
    Place(collider);
}

// Builds the shape at the object's current scale and picks one role, tested in order: mover,
// trigger, body part, static. A mover therefore stays a mover even if it is flagged as a trigger,
// and a trigger on an object with a body stays out of the body's shape.
void WorldImpl::Place(Collider& collider) {
    ColliderState& s = *collider.state();
    const ObjectPose pose = PoseOf(collider.gameObject());
    s.scale = pose.scale;
    s.shape = collider.MakeShape(pose.scale);
    s.pose = ShapePose(collider, pose);
    const int layer = Clamp(collider.layer());
    Rigidbody* body = s.record->body;

    if (dynamic_cast<CharacterMover*>(&collider)) {
        s.role = Role::Mover;
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, s.shape.get());
        auto capsule = std::make_unique<btRigidBody>(info);
        capsule->setCollisionFlags(capsule->getCollisionFlags() |
                                   btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic capsule that fell asleep would stop taking part against sleeping neighbours,
        // so it is kept awake.
        capsule->setActivationState(DISABLE_DEACTIVATION);
        capsule->setWorldTransform(s.pose);
        // Bullet takes a kinematic object's velocity from the interpolation pose to the current
        // one; setting both alike stops the first step from seeing a jump from the origin.
        capsule->setInterpolationWorldTransform(s.pose);
        capsule->setFriction(collider.friction());
        // The state's address is stored in Bullet and read back by ColliderOf, so the state must
        // not move while the object is in the world.
        capsule->setUserPointer(&s);
        capsule->setUserIndex(layer);
        capsule->setUserIndex2(static_cast<int>(Role::Mover));
        dynamics_->addRigidBody(capsule.get(), GroupOf(layer), MaskOf(layer));
        s.object = std::move(capsule);
    } else if (collider.isTrigger()) {
        s.role = Role::Trigger;
        btVector3 mn, mx;
        s.shape->getAabb(s.pose, mn, mx);
        // The leaf is the only handle to the tree entry; SyncRecord and Unplace need it to move or
        // remove the box.
        s.leaf = triggers_.Insert(s, mn, mx);
        triggersMoved_ = true;
    } else if (body && body->state()) {
        s.role = Role::BodyPart;
        // The body is rebuilt as a whole, because a new part changes the centre of mass, the
        // inertia and the offsets of the other parts.
        RebuildBody(*body->state());
    } else {
        s.role = Role::Static;
        // A plain btCollisionObject is static by default, so no flag or mass has to be set.
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(s.shape.get());
        object->setWorldTransform(s.pose);
        object->setFriction(collider.friction());
        object->setRestitution(collider.bounciness());
        object->setUserPointer(&s);
        object->setUserIndex(layer);
        object->setUserIndex2(static_cast<int>(Role::Static));
        // Asleep, so Bullet skips its pairs with sleeping bodies: a resting pile costs nothing.
        object->setActivationState(ISLAND_SLEEPING);
        dynamics_->addCollisionObject(object.get(), GroupOf(layer), MaskOf(layer));
        s.object = std::move(object);
    }
}

// Undoes Place according to the role it chose. The shape is freed last, when neither the world nor
// a body's compound refers to it any more.
void WorldImpl::Unplace(Collider& collider) {
    ColliderState& s = *collider.state();
    switch (s.role) {
    case Role::Static:
    case Role::Mover:
        // This call also handles the mover's rigid body. It must come before the reset, or the
        // world would keep a dangling pointer.
        dynamics_->removeCollisionObject(s.object.get());
        s.object.reset();
        break;
    case Role::Trigger:
        triggers_.Remove(s.leaf);
        s.leaf = nullptr;
        break;
    case Role::BodyPart:
        s.role = Role::None; // left out of the rebuilt compound before its shape goes
        if (Rigidbody* body = s.record->body; body && body->state()) RebuildBody(*body->state());
        break;
    default:
        break;
    }
    s.role = Role::None;
    s.shape.reset();
}

// ---------------------------------------------------------------- bodies

btTransform WorldImpl::BodyPose(const BodyState& body, const ObjectPose& pose) const {
    // Bullet's body origin is the centre of mass, so the object's position is shifted by the
    // rotated offset. PullBodies applies the inverse.
    return ToBt(pose.position + pose.rotation * body.centerOfMass, pose.rotation);
}

void WorldImpl::AttachBody(Rigidbody& body) {
    if (body.state()) return;
    PhysicsObject& record = RecordFor(body.gameObject());
    // One body per object: a refused one gets no state, so later DetachBody and RefreshBody calls
    // on it return at once.
    if (record.body) {
        log::Warning("{}: the object already has a rigid body; this one stays out of the world",
                     body.DebugName());
        ReleaseIfEmpty(record);
        return;
    }
    record.body = &body;
    auto state = std::make_unique<BodyState>();
    state->body = &body;
    state->record = &record;
    BodyState& b = *state;
    body.SetState(std::move(state));
    ++bodies;
    // The object's solid colliders become the body's shape.
    for (Collider* c : record.colliders) {
        ColliderState& s = *c->state();
        if (s.role != Role::Static) continue;
        // Only the static object goes; the shape is kept for the body to reuse. Triggers and
        // movers keep their own roles.
        dynamics_->removeCollisionObject(s.object.get());
        s.object.reset();
        s.role = Role::BodyPart;
    }
    BuildBody(b);
    ReleaseIfEmpty(record);
}

void WorldImpl::DetachBody(Rigidbody& body) {
    BodyState* state = body.state();
    if (!state) return;
    PhysicsObject& record = *state->record;
    // Joints go first, while the rigid body they are tied to is still alive.
    RemoveBodyJoints(body);
    if (state->rigid) dynamics_->removeRigidBody(state->rigid.get());
    std::vector<Collider*> parts;
    for (Collider* c : record.colliders)
        if (c->state()->role == Role::BodyPart) {
            // With the role at None and the shape gone, the collider is in the state Place expects
            // to start from.
            c->state()->role = Role::None;
            c->state()->shape.reset();
            parts.push_back(c);
        }
    // This has to be cleared before the parts are placed again, otherwise Place would see a body
    // and make them body parts instead of statics.
    record.body = nullptr;
    body.TakeState();
    --bodies;
    for (Collider* c : parts)
        Place(*c); // static again
    ReleaseIfEmpty(record);
}

void WorldImpl::RefreshBody(Rigidbody& body) {
    if (BodyState* b = body.state()) RebuildBody(*b);
}

void WorldImpl::BuildBody(BodyState& b) {
    // The mass of 1 and the missing shape are temporary: RebuildBody sets the real ones before the
    // body enters the world.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, nullptr);
    b.rigid = std::make_unique<btRigidBody>(info);
    b.rigid->setUserPointer(&b);
    b.rigid->setUserIndex2(static_cast<int>(Role::Body));
    b.rigid->setSleepingThresholds(0.15f, 0.15f);
    RebuildBody(b);
}

// Takes the body out of the world, recomputes shape, mass, flags and pose from the current
// settings, and adds it back. Any change goes through this full pass, because Bullet caches the
// group, mask and box when a body is added.
void WorldImpl::RebuildBody(BodyState& b) {
    if (!b.rigid) return;
    btRigidBody& rigid = *b.rigid;
    const bool wasInWorld = rigid.getBroadphaseHandle() != nullptr;
    // Velocities are saved here and restored below, so changing a setting does not stop a moving
    // body.
    const btVector3 linear = rigid.getLinearVelocity();
    const btVector3 angular = rigid.getAngularVelocity();
    if (wasInWorld) dynamics_->removeRigidBody(&rigid);

    const ObjectPose pose = PoseOf(b.record->object);
    b.scale = pose.scale;
    // Centre of mass: the volume-weighted centre of the solid colliders.
    std::vector<Collider*> parts;
    Vec3 weighted{0.0f};
    float total = 0.0f;
    for (Collider* c : b.record->colliders) {
        ColliderState& s = *c->state();
        if (s.role != Role::BodyPart) continue;
        // Shapes are remade only when missing or built for another scale; otherwise the existing
        // one is reused.
        if (!s.shape || s.scale != pose.scale) {
            s.scale = pose.scale;
            s.shape = c->MakeShape(pose.scale);
        }
        const float v = Volume(*s.shape);
        weighted += v * (c->center() * pose.scale);
        total += v;
        parts.push_back(c);
    }
    // For example, volumes 1 at x = 0 and 3 at x = 4 give 12 / 4 = 3, and the children then sit at
    // -3 and +1 from the body's origin.
    b.centerOfMass = total > 0.0f ? weighted / total : Vec3(0.0f);
    if (parts.size() == 1) {
        // One collider: its centre is the centre of mass, so its own shape serves (a compound
        // of one child costs a good deal more per contact).
        rigid.setCollisionShape(parts.front()->state()->shape.get());
        // The old compound is freed only after the body points at another shape.
        b.compound.reset();
    } else {
        auto compound = std::make_unique<btCompoundShape>(false);
        // Children are added in the order of parts, and ColliderOf relies on that to turn a child
        // index into a collider.
        for (Collider* c : parts)
            compound->addChildShape(btTransform(btQuaternion::getIdentity(),
                                                ToBt(c->center() * pose.scale - b.centerOfMass)),
                                    c->state()->shape.get());
        if (parts.empty()) {
            // A body without solid colliders still needs a shape for its inertia; AddBodyToWorld
            // gives it an empty group and mask, so the small sphere touches nothing.
            if (!b.placeholder) b.placeholder = std::make_unique<btSphereShape>(0.05f);
            compound->addChildShape(btTransform::getIdentity(), b.placeholder.get());
        }
        rigid.setCollisionShape(compound.get());
        b.compound = std::move(compound);
    }
    b.parts = std::move(parts);

    const Rigidbody& settings = *b.body;
    // The first part speaks for the whole body: its layer, friction and bounciness apply to all of
    // them.
    const Collider* first = b.parts.empty() ? nullptr : b.parts.front();
    const int layer = first ? Clamp(first->layer()) : 0;
    rigid.setUserIndex(layer);
    rigid.setFriction(first ? first->friction() : 0.6f);
    rigid.setRestitution(first ? first->bounciness() : 0.0f);
    int flags = rigid.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (settings.isKinematic()) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        rigid.setMassProps(0, btVector3(0, 0, 0));
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        rigid.getCollisionShape()->calculateLocalInertia(settings.mass(), inertia);
        rigid.setMassProps(settings.mass(), inertia);
        // Forced, because a plain setActivationState does not leave DISABLE_DEACTIVATION, which a
        // formerly kinematic body still has.
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0);
    }
    // Written after setMassProps, which marks a body of zero mass as static; a kinematic body must
    // carry only the kinematic flag.
    rigid.setCollisionFlags(flags);
    // Bullet scales velocity by (1 - damping) to the power of the time step, so this form makes it
    // decay as exp(-drag * t). A drag of 1 gives a damping of about 0.63 and leaves about 37% of
    // the speed after one second.
    rigid.setDamping(1.0f - std::exp(-settings.drag()), 1.0f - std::exp(-settings.angularDrag()));
    const RigidbodyConstraints k = settings.constraints();
    auto free = [&](RigidbodyConstraints f) { return HasAny(k, f) ? 0.0f : 1.0f; };
    rigid.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                    free(RigidbodyConstraints::FreezePositionY),
                                    free(RigidbodyConstraints::FreezePositionZ)));
    rigid.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                     free(RigidbodyConstraints::FreezeRotationY),
                                     free(RigidbodyConstraints::FreezeRotationZ)));
    const btTransform at = BodyPose(b, pose);
    rigid.setWorldTransform(at);
    rigid.setInterpolationWorldTransform(at);
    if (!settings.isKinematic()) {
        // The factor wipes the part of the old velocity that lies along a frozen axis.
        rigid.setLinearVelocity(linear * rigid.getLinearFactor());
        rigid.setAngularVelocity(angular * rigid.getAngularFactor());
    }
    // The world-space inertia depends on both the mass properties and the rotation, so it is
    // refreshed once both are set.
    rigid.updateInertiaTensor();
    AddBodyToWorld(b);
}

void WorldImpl::AddBodyToWorld(BodyState& b) {
    btRigidBody& rigid = *b.rigid;
    const Rigidbody& settings = *b.body;
    int flags = rigid.getFlags();
    flags = settings.useGravity() ? flags & ~BT_DISABLE_WORLD_GRAVITY
                                  : flags | BT_DISABLE_WORLD_GRAVITY;
    // The flag must be set before the body is added, since addRigidBody applies the world's
    // gravity to dynamic bodies without it. The setGravity call below clears what an earlier stay
    // may have left.
    rigid.setFlags(flags);
    const int layer = rigid.getUserIndex();
    const bool shapeless = b.parts.empty();
    dynamics_->addRigidBody(&rigid, shapeless ? 0 : GroupOf(layer), shapeless ? 0 : MaskOf(layer));
    if (!settings.useGravity()) rigid.setGravity(btVector3(0, 0, 0));
}

void WorldImpl::SetLayerCollision(int a, int b, bool collide) {
    a = Clamp(a);
    b = Clamp(b);
    // Both rows are changed so the table stays symmetric: parting layers 2 and 3 clears bit 3 of
    // row 2 and bit 2 of row 3.
    auto set = [&](int x, int y) {
        if (collide)
            masks_[x] |= 1u << y;
        else
            masks_[x] &= ~(1u << y);
    };
    set(a, b);
    set(b, a);
    // Existing objects take the new masks; their cached pairs are dropped and found again.
    for (int i = 0; i < dynamics_->getNumCollisionObjects(); ++i) {
        btCollisionObject* o = dynamics_->getCollisionObjectArray()[i];
        btBroadphaseProxy* proxy = o->getBroadphaseHandle();
        // A group of 0 marks a body without colliders, which must keep its empty mask.
        if (!proxy || proxy->m_collisionFilterGroup == 0) continue;
        proxy->m_collisionFilterMask = MaskOf(o->getUserIndex());
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
    }
}

} // namespace engine::physics_detail
