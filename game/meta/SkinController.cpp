/*
 * Keeps a skin model facing the camera found at start, and fires its selection animation on
 * request; without a camera the model is not turned.
 */
#include "game/meta/SkinController.hpp"

#include "engine/anim/animator.hpp"
#include "engine/camera/camera.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

void SkinController::Start() {
    if (engine::camera::Camera* camera = engine::camera::Camera::Main(runtime()))
        mainCam = &camera->gameObject();
    FaceCamera();
}

void SkinController::Update() {
    FaceCamera();
}

void SkinController::FaceCamera() {
    engine::GameObject* camera = mainCam.Get();
    if (!camera) return;
    engine::Vec3 target = camera->transform().position();
    target.y = transform().position().y;
    // Right above or below the camera there is no level direction to look along, so the model
    // keeps its heading.
    if (glm::length(target - transform().position()) < 1e-4f) return;
    transform().LookAt(target);
}

void SkinController::OnSelected() {
    if (engine::Animator* animator = anim.Get()) animator->SetTrigger("OnSelect");
}

} // namespace game
