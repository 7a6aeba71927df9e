#pragma once
// Hands a level's three battle cameras to the camera director on the level's first frame.
// Until it has, every view switch of the director waits.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine::camera {
class VirtualCamera;
}

namespace game {

class LevelCameraController : public engine::Cloneable<LevelCameraController> {
  public:
    LevelCameraController() = default;
    LevelCameraController(engine::camera::VirtualCamera& fight,
                          engine::camera::VirtualCamera& lastPunch,
                          engine::camera::VirtualCamera& finish)
        : fightCamera(&fight), fightCameraLastPunch(&lastPunch), finishCamera(&finish) {}

    void Start() override;

    engine::Ref<engine::camera::VirtualCamera> fightCamera;
    engine::Ref<engine::camera::VirtualCamera> fightCameraLastPunch;
    engine::Ref<engine::camera::VirtualCamera> finishCamera;
};

} // namespace game
