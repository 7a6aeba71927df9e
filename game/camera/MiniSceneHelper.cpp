/*
 * Makes the main camera a child of the chosen point and brings its local pose to zero, so it then
 * moves with that point. SetCamera does this at once or leaves it to the coroutine SetCameraCor,
 * which spreads it over several frames. A request that fails, or a move that loses its camera,
 * ends without calling back.
 */
#include "game/camera/MiniSceneHelper.hpp"

#include "engine/camera/camera.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/time/time.hpp"

#include <algorithm>

namespace game {

void MiniSceneHelper::Start() {
    gameObject().SetActive(false);
}

void MiniSceneHelper::StartScene() {
    gameObject().SetActive(true);
}

void MiniSceneHelper::StopScene() {
    gameObject().SetActive(false);
}

void MiniSceneHelper::SetCamera(int position, float time, Callback callback) {
    // Tested before the cast to an unsigned index, where -1 would become a huge number. An entry
    // in range whose object is unset or gone gives null and ends in the same error.
    const bool inList = position >= 0 && position < static_cast<int>(CameraPositions.size());
    engine::GameObject* point =
        inList ? CameraPositions[static_cast<std::size_t>(position)].Get() : nullptr;
    if (!point) {
        engine::log::Error("{}.SetCamera: there is no camera position {} ({} positions)",
                           DebugName(), position, CameraPositions.size());
        return;
    }
    engine::camera::Camera* main = engine::camera::Camera::Main(runtime());
    if (!main) {
        engine::log::Error("{}.SetCamera: there is no main camera", DebugName());
        return;
    }
    engine::GameObject& camera = main->gameObject();
    // Has to come before the move: the routine reads its starting pose relative to this new
    // parent.
    camera.SetParent(point);
    // This test also keeps SetCameraCor from dividing by zero.
    if (time > 0.0f) {
        StartRoutine(SetCameraCor(point, &camera, time, std::move(callback)));
        return;
    }
    camera.transform().SetLocalPosition(engine::Vec3(0.0f));
    camera.transform().SetLocalRotation(engine::IdentityQuat());
    if (callback) callback();
}

engine::Routine MiniSceneHelper::SetCameraCor(engine::Ref<engine::GameObject> /*point*/,
                                              engine::Ref<engine::GameObject> camera, float time,
                                              Callback callback) {
    if (!camera) co_return;
    const engine::Vec3 startPosition = camera->transform().localPosition();
    const engine::Quat startRotation = camera->transform().localRotation();
    const engine::Vec3 endPosition{0.0f};
    const engine::Quat endRotation = engine::IdentityQuat();
    float t = 0.0f;
    do {
        engine::Transform& tr = camera->transform();
        tr.SetLocalPosition(glm::mix(startPosition, endPosition, std::clamp(t, 0.0f, 1.0f)));
        tr.SetLocalRotation(glm::slerp(startRotation, endRotation, std::clamp(t, 0.0f, 1.0f)));
        co_await engine::WaitNextFrame{};
        if (!camera) co_return; // the camera went away during the move
        // With a time of 0.5 and frames of 0.2 seconds, t runs 0, 0.4, 0.8, 1.2. The loop ends at
        // 1.2 without drawing it, so the lines after it set the exact end pose. The parameter
        // hides the time() method, hence this->.
        t += this->time().DeltaTime() / time;
    } while (t < 1.0f);
    camera->transform().SetLocalPosition(endPosition);
    camera->transform().SetLocalRotation(endRotation);
    if (callback) callback();
}

} // namespace game
