#pragma once
// The two parts of a virtual camera that decide what it shows: a body places it (follows a
// target, rides a path) and an aim turns it (keeps the look-at target framed). Each keeps its
// own damping state between frames; `reset` asks it to snap, as when its camera goes live.
// Both are Objects, so game code can hold one by Ref and it reads empty once its virtual
// camera is gone.

#include "engine/camera/camera_state.hpp"
#include "engine/core/ref.hpp"

#include <memory>

namespace engine::camera {

class VirtualCamera;

struct RigContext {
    float deltaTime = 0.0f;
    float aspect = 1.0f; // screen width over height
    bool reset = false;  // no valid state from the previous frame: snap, do not damp
};

class CameraBody : public Object {
  public:
    // Sets state.position, and state.rotation for a body that orients the camera.
    virtual void Place(const VirtualCamera& camera, CameraState& state,
                       const RigContext& context) = 0;
    virtual std::unique_ptr<CameraBody> Clone() const = 0;
};

class CameraAim : public Object {
  public:
    // Sets state.rotation, from state.position as the body left it.
    virtual void Aim(const VirtualCamera& camera, CameraState& state,
                     const RigContext& context) = 0;
    virtual std::unique_ptr<CameraAim> Clone() const = 0;
};

} // namespace engine::camera
