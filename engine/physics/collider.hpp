#pragma once
// A collision shape on a scene object. Solid colliders block bodies and the character mover;
// trigger colliders (isTrigger) block nothing and report entries instead: when a body or a
// mover begins to overlap a trigger volume, OnTriggerEnter(other) is called on the components
// of both objects, once per entry, after the physics step. Disabling the collider (its enabled
// flag) takes it out of the world; enabling it again counts as new for entries.

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

#include <memory>
#include <string_view>

class btConvexShape;

namespace engine {

class Rigidbody;
namespace physics_detail {
struct ColliderState;
}

class Collider : public Component {
  public:
    Collider();
    ~Collider() override;

    // Offset of the shape from the object's origin, in the object's local (scaled) axes.
    const Vec3& center() const { return center_; }
    void SetCenter(const Vec3& center);
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // 0..31; which layers meet is set on the PhysicsWorld.
    int layer() const { return layer_; }
    void SetLayer(int layer);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    // Tags are read from the collider's object.
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    // The live rigid body on the same object, if any.
    Rigidbody* attachedRigidbody() const;
    // In the physics world now (enabled on an active object).
    bool inWorld() const { return state_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    // The shape in the collider's own frame (centred on the origin) for an object of this world
    // scale. Implemented by each kind.
    virtual std::unique_ptr<btConvexShape> MakeShape(const Vec3& worldScale) const = 0;
    // Characters stay upright whatever their object's rotation.
    virtual bool keepsUpright() const { return false; }

    // Used by the physics module.
    physics_detail::ColliderState* state() const { return state_.get(); }
    void SetState(std::unique_ptr<physics_detail::ColliderState> state);
    std::unique_ptr<physics_detail::ColliderState> TakeState();

  protected:
    // A copy is a new collider with the same settings, outside the world until enabled.
    Collider(const Collider& other);
    // Re-creates the shape after a setting changed.
    void Rebuild();

  private:
    Vec3 center_{0.0f};
    bool isTrigger_ = false;
    int layer_ = 0;
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;
    std::unique_ptr<physics_detail::ColliderState> state_;
};

} // namespace engine
