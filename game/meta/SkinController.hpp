#pragma once
// One skin model on the store's turntable: it keeps facing the main camera, turning about the
// vertical axis only (the camera's position taken at the model's own height), and plays its
// selection animation (the animator's "OnSelect" trigger) when its skin is selected.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {

class SkinController : public engine::Component {
  public:
    void Start() override;
    void Update() override;

    void OnSelected();

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> mainCam; // fetched on the first frame

  private:
    void FaceCamera();
};

} // namespace game
