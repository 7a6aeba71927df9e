#include "game/battle/CinematickController.hpp"

#include "game/camera/CameraController.hpp"

namespace game {

void CinematickController::OnEnable() {
    instance_.Claim(*this);
}

void CinematickController::StartCinematick() {
    if (isShowCinematick) return;
    isShowCinematick = true;
    if (CameraController* director = CameraController::Instance()) director->SetCinematickCamera();
    // The HUD's restart control is made not interactable here once the HUD has one.
    OnShowCinematick.Raise();
    StartRoutine(CinematickLengthCheck());
}

engine::Routine CinematickController::CinematickLengthCheck() {
    co_await engine::WaitSeconds{kLength};
    OnEndCinematick.Raise();
}

} // namespace game
