/*
 * Passes the level's cameras to the director as plain pointers, once, when the component starts.
 */
#include "game/camera/LevelCameraController.hpp"

#include "engine/camera/virtual_camera.hpp"
#include "engine/core/log.hpp"
#include "game/camera/CameraController.hpp"

namespace game {

void LevelCameraController::Start() {
    CameraController* director = CameraController::Instance();
    // The hand-over is not tried again, so a director created later would not receive these
    // cameras from here.
    if (!director) {
        engine::log::Warning("{}: there is no camera director to hand the level's cameras to",
                             DebugName());
        return;
    }
    director->SetCamers(fightCamera.Get(), fightCameraLastPunch.Get(), finishCamera.Get());
}

} // namespace game
