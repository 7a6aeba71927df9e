#pragma once
// A character mover: an upright capsule that moves only when told, by a displacement, with
// collisions against solid colliders. It slides along what it hits, climbs steps up to
// stepOffset high, keeps skinWidth away from surfaces and reports whether it stands on ground.
// It is a collider too: it enters trigger volumes as a body would (entries are delivered after
// the next physics step), and dynamic bodies bump into it.

#include "engine/physics/collider.hpp"

namespace engine {

// Which sides touched something during the last Move.
struct CollisionFlags {
    bool sides = false;
    bool above = false;
    bool below = false;
};

class CharacterMover : public Cloneable<CharacterMover, Collider> {
  public:
    CharacterMover() = default;
    CharacterMover(float radius, float height);

    float radius() const { return radius_; }
    void SetRadius(float radius);
    // Full height, ends included.
    float height() const { return height_; }
    void SetHeight(float height);
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float offset);
    // Steepest walkable ground, in degrees.
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees);
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float width);

    // Moves by a world displacement and returns what was touched. Displacements that are not
    // finite are refused with a message.
    CollisionFlags Move(const Vec3& displacement);
    bool isGrounded() const { return flags_.below; }
    const CollisionFlags& collisionFlags() const { return flags_; }
    // Displacement of the last Move divided by the frame duration.
    const Vec3& velocity() const { return velocity_; }

    std::unique_ptr<btConvexShape> MakeShape(const Vec3& worldScale) const override;
    bool keepsUpright() const override { return true; }

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    float skinWidth_ = 0.02f;
    CollisionFlags flags_;
    Vec3 velocity_{0.0f};
    bool warnedOutside_ = false;
};

} // namespace engine
