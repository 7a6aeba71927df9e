/*
 * Plays the finish cinematic once: StartCinematick switches the camera, hides the restart button
 * and announces the start, then a routine waits out the length and announces the end.
 */
#include "game/battle/CinematickController.hpp"

#include "game/camera/CameraController.hpp"
#include "game/ui/MenuUI.hpp"

namespace game {

void CinematickController::OnEnable() {
    instance_.Claim(*this);
}

void CinematickController::StartCinematick() {
    if (isShowCinematick) return;
    // Set before the event is raised, so a listener calling back in cannot start it twice.
    isShowCinematick = true;
    if (CameraController* director = CameraController::Instance()) director->SetCinematickCamera();
    if (MenuUI* hud = MenuUI::Instance()) hud->DisactiveRestart();
    OnShowCinematick.Raise();
    StartRoutine(CinematickLengthCheck());
}

engine::Routine CinematickController::CinematickLengthCheck() {
    co_await engine::WaitSeconds{kLength};
    OnEndCinematick.Raise();
}

} // namespace game
