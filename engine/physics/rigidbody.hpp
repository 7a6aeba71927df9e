#pragma once
// A rigid body: makes its object move under gravity, forces and contacts, using the solid
// colliders on the same object as its shape. After each physics step the body's pose is
// written to the object's transform; moving the transform by hand teleports the body.
// A kinematic body is moved only by its transform and pushes dynamic bodies aside.

#include "engine/core/math.hpp"
#include "engine/physics/force_mode.hpp"
#include "engine/scene/component.hpp"

#include <memory>

namespace engine {

namespace physics_detail {
struct BodyState;
}

class Rigidbody : public Cloneable<Rigidbody> {
  public:
    Rigidbody();
    explicit Rigidbody(float mass);
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    // Exponential decay rates per second of the linear and angular velocity.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    // Units per second, world axes. Zero while the body is outside the world.
    Vec3 velocity() const;
    void SetVelocity(const Vec3& velocity);
    // Radians per second about world axes.
    Vec3 angularVelocity() const;
    void SetAngularVelocity(const Vec3& velocity);
    // World position of the centre of mass.
    Vec3 worldCenterOfMass() const;
    bool IsSleeping() const;
    void WakeUp();

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    // Moves a kinematic body (or teleports a dynamic one) to a world pose.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);

    bool inWorld() const { return state_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    // Used by the physics module.
    physics_detail::BodyState* state() const { return state_.get(); }
    void SetState(std::unique_ptr<physics_detail::BodyState> state);
    std::unique_ptr<physics_detail::BodyState> TakeState();

  private:
    // Settings changed: the world re-reads them.
    void Refresh();
    bool CheckInput(const Vec3& v, const char* what) const;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    std::unique_ptr<physics_detail::BodyState> state_;
};

} // namespace engine
