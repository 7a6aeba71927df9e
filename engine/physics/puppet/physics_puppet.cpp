/*
 * Makes a ragdoll on a character's bones and passes poses both ways between them. Awake builds the
 * bodies, and OnEnable places them at the bones, brings them into the world and joins them. In
 * each fixed step Pin sets velocities toward the animated bones; in LateUpdate Map blends the
 * bodies' poses into the bones. A hook at the Input stage then restores the animated pose, with
 * mapped_ telling whether the bones hold a blend. Joint ids live from OnEnable to OnDisable, and
 * HoldJoints switches the joints on or off as state and pin weight change.
 */
#include "engine/physics/puppet/physics_puppet.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/detail/world_impl.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <algorithm>
#include <cmath>

namespace engine {

using physics_detail::ToBt;

namespace {

// Share of the whole mass, by muscle.
constexpr std::array<float, kMuscleCount> kMassShares = {0.16f, 0.20f, 0.08f, 0.05f, 0.03f, 0.05f,
                                                         0.03f, 0.12f, 0.06f, 0.12f, 0.06f};

// Cone-twist limits in radians (two swing spans, then the twist span), by muscle.
struct Limits {
    float swing1, swing2, twist;
};
// A forearm may swing 1.4 radians (about 80 degrees) in one span but only 0.2 (about 11) in the
// other, much like a hinge. The hips would also get the default, but Join never asks for them.
Limits LimitsOf(Muscle m) {
    switch (m) {
    case Muscle::Spine:
    case Muscle::Head:
        return {0.5f, 0.5f, 0.4f};
    case Muscle::UpperArmLeft:
    case Muscle::UpperArmRight:
        return {1.4f, 1.4f, 0.8f};
    case Muscle::ThighLeft:
    case Muscle::ThighRight:
        return {1.2f, 1.2f, 0.5f};
    default: // forearms and shins bend mostly one way
        return {1.4f, 0.2f, 0.2f};
    }
}

Vec3 PositionOf(const Ref<GameObject>& o) {
    return o->transform().position();
}

} // namespace

// The weights are read from settings_, not from the moved-from parameter, so settings_ must stay
// declared before them. A weight that is not finite becomes 1, and others are clamped to 0..1.
PhysicsPuppet::PhysicsPuppet(PuppetRig rig, PuppetSettings settings)
    : rig_(std::move(rig)), settings_(std::move(settings)),
      pinWeight_(Clamp01(std::isfinite(settings_.pinWeight) ? settings_.pinWeight : 1.0f)),
      mappingWeight_(
          Clamp01(std::isfinite(settings_.mappingWeight) ? settings_.mappingWeight : 1.0f)) {
    // An id of 0 means that the muscle has no joint.
    joints_.fill(0);
}

PhysicsPuppet::~PhysicsPuppet() = default;

// Out-of-range numbers are clamped, so 1.5 becomes 1, but NaN and infinity keep the fallback,
// which the setters pass as the current weight.
float PhysicsPuppet::Weight(float value, float fallback, const char* what, const std::string& who) {
    if (!std::isfinite(value)) {
        log::Warning("{}: {} must be a number from 0 to 1; kept {}", who, what, fallback);
        return fallback;
    }
    return Clamp01(value);
}

void PhysicsPuppet::SetPinWeight(float weight) {
    pinWeight_ = Weight(weight, pinWeight_, "pin weight", DebugName());
    HoldJoints();
}
void PhysicsPuppet::SetMappingWeight(float weight) {
    mappingWeight_ = Weight(weight, mappingWeight_, "mapping weight", DebugName());
}

void PhysicsPuppet::SetState(PuppetState state) {
    if (state == state_) return;
    state_ = state;
    // Death switches the joints on even at full pin weight, since FixedUpdate stops pinning a dead
    // puppet and only the joints then hold the limbs together.
    HoldJoints();
    // Waking the bodies lets a resting ragdoll fall or stand up at once.
    for (auto& body : bodies_)
        if (Rigidbody* b = body.Get()) b->WakeUp();
}

Rigidbody* PhysicsPuppet::body(Muscle muscle) const {
    return bodies_[Index(muscle)].Get();
}

// ---------------------------------------------------------------- lifecycle

void PhysicsPuppet::Awake() {
    built_ = Build();
}

void PhysicsPuppet::OnEnable() {
    // After a failed Build the component stays attached but does nothing.
    if (!built_ || !holder_) return;
    // The order matters: the bodies are placed first so that they enter the world at the animated
    // pose, and Join comes last because it needs the Bullet bodies that exist only while the
    // holder is active.
    PlaceBodiesAtBones();
    holder_->SetActive(true);
    Join();
    restoreHook_ = runtime().AddStageHook(Stage::Input, [this] { RestoreAnimatedPose(); });
}

void PhysicsPuppet::OnDisable() {
    // Done first so that a disabled puppet does not leave its last blend on the bones, where no
    // hook would remove it.
    RestoreAnimatedPose();
    if (restoreHook_) runtime().RemoveStageHook(Stage::Input, restoreHook_);
    restoreHook_ = {};
    // The constraints refer to the Bullet bodies, so they must go before the holder's deactivation
    // takes those bodies out of the world.
    Unjoin();
    if (GameObject* h = holder_.Get()) h->SetActive(false);
}

void PhysicsPuppet::OnDestroy() {
    if (GameObject* h = holder_.Get()) runtime().Destroy(*h);
}

// The rig is checked before anything is created, and the missing bones are gathered into one
// message. An incomplete rig therefore leaves no holder or partial ragdoll behind.
bool PhysicsPuppet::Build() {
    std::string missing;
    for (std::size_t i = 0; i < kMuscleCount; ++i)
        if (!rig_.bones[i]) missing += (missing.empty() ? "" : ", ") + std::string(kMuscleNames[i]);
    if (!missing.empty()) {
        log::Error("{}: the rig has no bone for {}; the puppet makes no ragdoll", DebugName(),
                   missing);
        return false;
    }
    Scene* scene = gameObject().scene();
    const std::string name = gameObject().name() + " Puppet";
    GameObject& holder = scene ? scene->CreateObject(name) : runtime().CreateObject(name);
    holder_ = holder;

    // Finds the world point where a muscle's body ends: the next bone of the chain if there is
    // one, else the rig's optional tip, else a guess along the parent's direction. With no hand
    // given and an elbow 0.3 from the shoulder, the forearm ends 0.3 beyond the elbow on the same
    // line.
    auto endOf = [&](std::size_t i) -> Vec3 {
        const Vec3 from = PositionOf(rig_.bones[i]);
        if (const int end = kMuscleEnds[i]; end >= 0)
            return PositionOf(rig_.bones[static_cast<std::size_t>(end)]);
        const Ref<GameObject>* tip = nullptr;
        switch (static_cast<Muscle>(i)) {
        case Muscle::Head:
            tip = &rig_.headTop;
            break;
        case Muscle::ForearmLeft:
            tip = &rig_.handLeft;
            break;
        case Muscle::ForearmRight:
            tip = &rig_.handRight;
            break;
        case Muscle::ShinLeft:
            tip = &rig_.footLeft;
            break;
        case Muscle::ShinRight:
            tip = &rig_.footRight;
            break;
        default:
            break;
        }
        if (tip && *tip) return PositionOf(*tip);
        // Continue the parent's segment: as long as it, or headLength for the head.
        const std::size_t parent = Index(kMuscleParents[i]);
        Vec3 along = from - PositionOf(rig_.bones[parent]);
        const float length = glm::length(along);
        // Bones that nearly coincide give no usable direction, so up is taken instead of dividing
        // by almost zero.
        along = length > 1e-4f ? along / length : kUp;
        return from +
               along * (static_cast<Muscle>(i) == Muscle::Head ? settings_.headLength : length);
    };

    for (std::size_t i = 0; i < kMuscleCount; ++i) {
        const Transform& bone = rig_.bones[i]->transform();
        const Vec3 from = bone.position();
        const Quat rotation = bone.rotation();
        // The segment is turned into the bone's own frame, so the collider centre and body offset
        // made from it stay right however the bone turns later.
        const Vec3 segment = glm::inverse(rotation) * (endOf(i) - from);
        // The floor keeps a usable shape when a bone and its end lie at the same point.
        const float length = std::max(glm::length(segment), 0.05f);

        GameObject& part = holder.AddChild(std::string(kMuscleNames[i]));
        part.SetTag(settings_.tag);
        part.transform().SetPosition(from);
        part.transform().SetRotation(rotation);
        Collider* collider = nullptr;
        if (static_cast<Muscle>(i) == Muscle::Head) {
            collider = &part.AddComponent<SphereCollider>(0.5f * length);
        } else {
            // A capsule can lie only along a local axis, so the segment's largest component picks
            // it: (0.02, -0.4, 0.05) gives Y. Ties go to X, then Y.
            const Vec3 a = glm::abs(segment);
            const CapsuleAxis axis = a.x >= a.y && a.x >= a.z ? CapsuleAxis::X
                                     : a.y >= a.z             ? CapsuleAxis::Y
                                                              : CapsuleAxis::Z;
            // With thickness 0.18, a limb of 0.4 gets radius 0.072 and height 0.4. A limb of 0.05
            // would get 0.009, so it is raised to 0.02. The height is never less than the two end
            // caps together.
            const float radius = std::max(settings_.thickness * length, 0.02f);
            collider =
                &part.AddComponent<CapsuleCollider>(radius, std::max(length, 2.0f * radius), axis);
        }
        collider->SetCenter(0.5f * segment);
        collider->SetLayer(std::clamp(settings_.layer, 0, PhysicsWorld::kLayers - 1));
        // The body's mass is its share of the whole: at the default 60 the hips weigh 60 * 0.16 =
        // 9.6.
        Rigidbody& rb =
            part.AddComponent<Rigidbody>(std::max(settings_.mass, 1e-3f) * kMassShares[i]);
        rb.SetDrag(0.1f);
        rb.SetAngularDrag(0.5f);
        bodies_[i] = rb;
        bodyOffsets_[i] = 0.5f * segment;
    }
    // A puppet that starts disabled keeps its bodies inactive until OnEnable activates the holder.
    if (!enabled()) holder.SetActive(false);
    return true;
}

void PhysicsPuppet::PlaceBodiesAtBones() {
    for (std::size_t i = 0; i < kMuscleCount; ++i) {
        Rigidbody* b = bodies_[i].Get();
        GameObject* bone = rig_.bones[i].Get();
        if (!b || !bone) continue;
        b->transform().SetPosition(bone->transform().position());
        b->transform().SetRotation(bone->transform().rotation());
        // These calls stop bodies that are already in the world; Rigidbody ignores them while it
        // has no state.
        b->SetVelocity(Vec3(0.0f));
        b->SetAngularVelocity(Vec3(0.0f));
    }
}

// ---------------------------------------------------------------- joints

void PhysicsPuppet::Join() {
    auto* world = runtime().FindModule<PhysicsWorld>();
    if (!world) return;
    physics_detail::WorldImpl& impl = world->impl();
    std::array<btRigidBody*, kMuscleCount> rigid{};
    for (std::size_t i = 0; i < kMuscleCount; ++i) {
        Rigidbody* b = bodies_[i].Get();
        // A body outside the world leaves a null here, and the loops below skip its pairs and
        // joints.
        rigid[i] = b && b->state() ? b->state()->rigid.get() : nullptr;
    }
    // The puppet's own bodies never collide with each other; the joints hold them together.
    for (std::size_t i = 0; i < kMuscleCount; ++i)
        for (std::size_t j = i + 1; j < kMuscleCount; ++j)
            if (rigid[i] && rigid[j]) {
                rigid[i]->setIgnoreCollisionCheck(rigid[j], true);
                rigid[j]->setIgnoreCollisionCheck(rigid[i], true);
            }
    // Starts at 1 because the hips are listed as their own parent. A muscle that still has an id
    // is skipped, so a repeated Join makes no second constraint.
    for (std::size_t i = 1; i < kMuscleCount; ++i) {
        const std::size_t p = Index(kMuscleParents[i]);
        if (!rigid[i] || !rigid[p] || joints_[i] != 0) continue;
        const Transform& part = bodies_[i]->transform();
        // The offset points from the bone to the middle of the limb, so turning it by the part's
        // rotation gives the limb's direction in the world.
        Vec3 axis = part.rotation() * bodyOffsets_[i];
        axis = glm::length(axis) > 1e-5f ? glm::normalize(axis) : kUp;
        // The joint's frame: at the bone, its x axis (the twist axis) along the limb.
        const btTransform frame(shortestArcQuat(btVector3(1, 0, 0), ToBt(axis)),
                                ToBt(part.position()));
        // One world frame is expressed in the local space of both bodies. The two copies coincide
        // now, so swing and twist are measured from the pose the bodies have when joined.
        auto joint = std::make_unique<btConeTwistConstraint>(
            *rigid[p], *rigid[i], rigid[p]->getWorldTransform().inverse() * frame,
            rigid[i]->getWorldTransform().inverse() * frame);
        const Limits l = LimitsOf(static_cast<Muscle>(i));
        joint->setLimit(l.swing1, l.swing2, l.twist);
        joints_[i] = impl.AddJoint(std::move(joint), *bodies_[p], *bodies_[i]);
    }
    HoldJoints();
}

// A living puppet pinned with full weight is driven to the animated pose every step, each body
// on its own, so its joints have nothing to hold and only cost the solver (a seventh of the
// first level's instructions). They are switched off, keeping the frames they were made with,
// and come back as they were as soon as the pins loosen or the puppet dies.
void PhysicsPuppet::HoldJoints() {
    auto* world = runtime().FindModule<PhysicsWorld>();
    if (!world) return;
    const bool hold = state_ == PuppetState::Dead || pinWeight_ < 1.0f;
    for (const int id : joints_)
        if (btTypedConstraint* joint = id != 0 ? world->impl().joint(id) : nullptr) {
            // A joint already in the wanted state is left alone, so repeated weight changes do not
            // keep waking resting bodies.
            if (joint->isEnabled() == hold) continue;
            joint->setEnabled(hold);
            // Bodies at rest lie in an island of their own until something wakes them.
            if (hold) {
                joint->getRigidBodyA().activate(true);
                joint->getRigidBodyB().activate(true);
            }
        }
}

void PhysicsPuppet::Unjoin() {
    auto* world = runtime().FindModule<PhysicsWorld>();
    for (int& id : joints_) {
        if (id != 0 && world) world->impl().RemoveJoint(id);
        // The id is cleared even when the world is gone, or a later Join would take the joint for
        // an existing one and skip it.
        id = 0;
    }
}

// ---------------------------------------------------------------- pinning and mapping

void PhysicsPuppet::FixedUpdate() {
    if (!built_ || state_ == PuppetState::Dead || pinWeight_ <= 0.0f) return;
    Pin();
}

void PhysicsPuppet::Pin() {
    auto* world = runtime().FindModule<PhysicsWorld>();
    const float dt = time().DeltaTime();
    // Written as a negated comparison so that NaN is refused along with zero and negative steps,
    // as dt is a divisor below.
    if (!world || !(dt > 0.0f)) return;
    const Vec3 gravity = world->gravity();
    const float w = pinWeight_;
    for (std::size_t i = 0; i < kMuscleCount; ++i) {
        Rigidbody* b = bodies_[i].Get();
        GameObject* bone = rig_.bones[i].Get();
        if (!b || !b->inWorld() || !bone) continue;
        const Quat target = bone->transform().rotation();
        // The offset leads from the bone to the body's centre, because Bullet's linear velocity is
        // that of the centre of mass, not of the bone.
        const Vec3 targetCenter = bone->transform().position() + target * bodyOffsets_[i];
        // Velocities that reach the target in one step, gravity's pull of that step included.
        const Vec3 wanted = (targetCenter - b->worldCenterOfMass()) / dt - gravity * dt;
        const Vec3 v = b->velocity();
        // For a centre 0.1 below its target, dt 0.02 and gravity -9.81, wanted is 0.1 / 0.02 +
        // 0.196 = 5.196 upward. From rest, a weight of 0.5 sets half of that, 2.598.
        b->SetVelocity(v + (wanted - v) * w);

        Quat delta = target * glm::inverse(b->transform().rotation());
        // A quaternion and its negative are the same rotation; a non-negative w picks the shorter
        // way, so 350 degrees becomes 10 the other way.
        if (delta.w < 0.0f) delta = -delta;
        // This is the sine of half the angle, used to get the unit axis. For w = 0.9848 it is
        // 0.1736 and the angle is 0.349 radians, or 17.45 radians per second at dt 0.02. Near zero
        // the axis is undefined, so the spin is zero.
        const float s = std::sqrt(std::max(1.0f - delta.w * delta.w, 0.0f));
        const float angle = 2.0f * std::acos(std::clamp(delta.w, -1.0f, 1.0f));
        const Vec3 spin =
            s > 1e-6f ? Vec3(delta.x, delta.y, delta.z) / s * (angle / dt) : Vec3(0.0f);
        const Vec3 av = b->angularVelocity();
        b->SetAngularVelocity(av + (spin - av) * w);
    }
}

void PhysicsPuppet::LateUpdate() {
    // The state is not checked, so a dead puppet's bones go on following the ragdoll.
    if (!built_ || mappingWeight_ <= 0.0f) return;
    Map();
}

void PhysicsPuppet::Map() {
    RestoreAnimatedPose(); // a second LateUpdate in one frame blends from the animation again
    std::array<Quat, kMuscleCount> rotations{};
    std::array<Vec3, kMuscleCount> positions{};
    // World poses are read for the whole rig before any bone is written, because turning a parent
    // also moves its children. A missing bone ends the method with nothing changed and mapped_
    // still false.
    for (std::size_t i = 0; i < kMuscleCount; ++i) {
        GameObject* bone = rig_.bones[i].Get();
        if (!bone) return;
        animated_[i] = {bone->transform().localPosition(), bone->transform().localRotation()};
        rotations[i] = bone->transform().rotation();
        positions[i] = bone->transform().position();
    }
    const float w = mappingWeight_;
    for (std::size_t i = 0; i < kMuscleCount; ++i) {
        Rigidbody* b = bodies_[i].Get();
        if (!b) continue;
        Transform& bone = rig_.bones[i]->transform();
        // Parents come first in the muscle order, so each child's world rotation is set after its
        // parent's turn and is not disturbed by it.
        bone.SetRotation(glm::slerp(rotations[i], b->transform().rotation(), w));
        // Only the hips take a position. The other bones keep their local offsets, so limbs do not
        // stretch when the bodies drift apart at the joints.
        if (static_cast<Muscle>(i) == Muscle::Hips)
            bone.SetPosition(glm::mix(positions[i], b->transform().position(), w));
    }
    mapped_ = true;
}

void PhysicsPuppet::RestoreAnimatedPose() {
    if (!mapped_) return;
    mapped_ = false;
    for (std::size_t i = 0; i < kMuscleCount; ++i) {
        GameObject* bone = rig_.bones[i].Get();
        if (!bone) continue;
        // Local values do not depend on the parent's pose, so the bones can be restored in any
        // order.
        bone->transform().SetLocalPosition(animated_[i].localPosition);
        bone->transform().SetLocalRotation(animated_[i].localRotation);
    }
}

} // namespace engine
