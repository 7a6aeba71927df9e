#pragma once
// A virtual camera: a view the brain can show. It has a priority (the live one of highest
// priority is shown), follow and look-at targets, a lens, and optionally a body that places it
// and an aim that turns it; without them it shows its own transform. While it is shown (or
// blended from) it writes what it shows into its own transform each frame.

#include "engine/camera/camera_body.hpp"
#include "engine/camera/camera_state.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace engine::camera {

class VirtualCamera final : public Cloneable<VirtualCamera> {
  public:
    VirtualCamera() = default;
    // A copy gets copies of the body and aim, with fresh damping state.
    VirtualCamera(const VirtualCamera& other);

    void OnEnable() override;
    void OnDisable() override;

    int priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    // Targets; nullptr clears. Read as nullptr once the target object is destroyed.
    Transform* follow() const;
    void SetFollow(Transform* target);
    Transform* lookAt() const;
    void SetLookAt(Transform* target);

    const Lens& lens() const { return lens_; }
    // Bad values are logged and the old ones kept.
    void SetLens(const Lens& lens);
    float fieldOfView() const { return lens_.fieldOfView; }
    void SetFieldOfView(float degrees);

    template <class B, class... A> B& SetBody(A&&... args) {
        auto made = std::make_unique<B>(std::forward<A>(args)...);
        B& ref = *made;
        body_ = std::move(made);
        return ref;
    }
    template <class B> B* GetBody() const { return dynamic_cast<B*>(body_.get()); }
    CameraBody* body() const { return body_.get(); }
    void ClearBody() { body_.reset(); }

    template <class A, class... Args> A& SetAim(Args&&... args) {
        auto made = std::make_unique<A>(std::forward<Args>(args)...);
        A& ref = *made;
        aim_ = std::move(made);
        return ref;
    }
    template <class A> A* GetAim() const { return dynamic_cast<A*>(aim_.get()); }
    CameraAim* aim() const { return aim_.get(); }
    void ClearAim() { aim_.reset(); }

    // What it showed when last updated.
    const CameraState& state() const { return state_; }

    // --- the rig
    // Runs the body and the aim once per frame (a second call in the same frame returns the
    // first result); snaps when it was not updated in the previous frame.
    const CameraState& UpdateState(float deltaTime, float aspect);
    std::uint64_t activationOrder() const { return activation_; }

  private:
    int priority_ = 10;
    Ref<GameObject> follow_;
    Ref<GameObject> lookAt_;
    Lens lens_;
    std::unique_ptr<CameraBody> body_;
    std::unique_ptr<CameraAim> aim_;
    CameraState state_;
    std::int64_t updatedFrame_ = -2;
    std::uint64_t activation_ = 0;
};

} // namespace engine::camera
