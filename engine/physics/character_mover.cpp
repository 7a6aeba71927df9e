/*
 * Moves an upright capsule through the physics world by a requested displacement. Move first
 * brings the physics record up to date with the transform, hands the sweeping to MoveCapsule, and
 * then writes the reached position back to the transform. The flags it stores serve twice: callers
 * read them, and the next Move uses the ground flag to decide whether steps may be climbed.
 */
#include "engine/physics/character_mover.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/detail/character_motion.hpp"
#include "engine/physics/detail/shapes.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float NonNegative(float v, float fallback) {
    // Negative values become 0, while NaN and infinity leave the fallback, which callers set to
    // the current value.
    return std::isfinite(v) ? std::max(v, 0.0f) : fallback;
}
} // namespace

CharacterMover::CharacterMover(float radius, float height) {
    radius_ = NonNegative(radius, radius_);
    height_ = NonNegative(height, height_);
}

void CharacterMover::SetRadius(float radius) {
    radius_ = NonNegative(radius, radius_);
    Rebuild();
}

void CharacterMover::SetHeight(float height) {
    height_ = NonNegative(height, height_);
    Rebuild();
}

void CharacterMover::SetStepOffset(float offset) {
    stepOffset_ = NonNegative(offset, stepOffset_);
}
void CharacterMover::SetSlopeLimit(float degrees) {
    slopeLimit_ = std::isfinite(degrees) ? std::clamp(degrees, 0.0f, 90.0f) : slopeLimit_;
}
void CharacterMover::SetSkinWidth(float width) {
    // A skin above zero keeps a gap after each sweep and lets the downward probe reach slightly
    // past the feet.
    skinWidth_ = std::max(NonNegative(width, skinWidth_), 1e-4f);
}

std::unique_ptr<btConvexShape> CharacterMover::MakeShape(const Vec3& worldScale) const {
    const Vec3 s = glm::abs(worldScale);
    return physics_detail::MakeCapsule(radius_ * std::max(s.x, s.z), height_ * s.y, 1);
}

CollisionFlags CharacterMover::Move(const Vec3& displacement) {
    if (!physics_detail::IsFinite(displacement)) {
        log::Error("{}: Move needs a finite displacement; ignored", DebugName());
        return flags_;
    }
    auto* world = runtime().FindModule<PhysicsWorld>();
    physics_detail::ColliderState* s = state();
    if (!world || !s || !s->object) {
        if (!warnedOutside_) {
            log::Warning(
                "{}: the mover is not in the physics world (disabled or inactive); it moves "
                "without collisions",
                DebugName());
            warnedOutside_ = true;
        }
        // Clearing the flags also means the first Move back in the world starts as not grounded,
        // so it will not try to step up.
        transform().Translate(displacement, Space::World);
        flags_ = {};
        return flags_;
    }
    physics_detail::WorldImpl& impl = world->impl();
    // Someone may have set the transform since the last move (a pin, a teleport).
    impl.SyncRecord(*s->record);
    const Vec3 scale = transform().lossyScale();
    // The offset is scaled but not rotated, because the capsule stays upright whatever the
    // object's rotation.
    const Vec3 offset = center() * scale;
    const Vec3 start = transform().position() + offset;

    physics_detail::MoverSetup setup;
    setup.shape = s->shape.get();
    setup.self = s->object.get();
    setup.record = s->record;
    setup.group = impl.GroupOf(layer());
    setup.mask = impl.MaskOf(layer());
    // A capsule is never shorter than its two end spheres: at scale 1, height 0.8 with radius 0.5
    // gives a half height of 0.5, not 0.4.
    setup.halfHeight =
        0.5f * std::max(height_ * std::abs(scale.y),
                        2.0f * radius_ * std::max(std::abs(scale.x), std::abs(scale.z)));
    setup.skin = skinWidth_;
    setup.stepOffset = stepOffset_;
    // The small tolerance keeps ground lying exactly at the limit walkable despite rounding.
    setup.minGroundNormalY = std::cos(glm::radians(slopeLimit_)) - 1e-4f;
    const auto result =
        physics_detail::MoveCapsule(impl.dynamics(), setup, start, displacement, flags_.below);

    flags_ = result.flags;
    const float dt = time().DeltaTime();
    // Measured from the distance really covered, so a blocked mover reports less than was asked; a
    // zero frame time gives zero instead of a division by zero.
    velocity_ = dt > 0.0f ? (result.center - start) / dt : Vec3(0.0f);
    transform().SetPosition(result.center - offset);
    impl.SyncRecord(*s->record);
    impl.NoteMoverOverlaps(*s->record);
    return flags_;
}

} // namespace engine
