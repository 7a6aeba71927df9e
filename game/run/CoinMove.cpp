/*
 * Flies a coin towards the world point under the coin counter. Awake finds the tagged object and
 * works out the point once; Update then moves the coin by a share of the remaining way each frame.
 * An empty _targetTransform is the signal to stay still.
 */
#include "game/run/CoinMove.hpp"

#include "engine/camera/camera.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/rect_transform.hpp"

#include <algorithm>

namespace game {

namespace {
// Compared with a squared radius, which spares the square root.
float SquaredDistance(const engine::Vec3& a, const engine::Vec3& b) {
    const engine::Vec3 d = a - b;
    return glm::dot(d, d);
}
} // namespace

void CoinMove::Awake() {
    _targetTransform = runtime().FindWithTag(_targetTag);
    SetUICoordTo3D();
}

void CoinMove::SetUICoordTo3D() {
    _coinUITransform = runtime().FindWithTag("CoinUI");
    const engine::camera::Camera* camera = engine::camera::Camera::Main(runtime());
    const engine::GameObject* counter = _coinUITransform.Get();
    if (!counter || !camera) {
        engine::log::Error("{}: no coin counter (tag \"CoinUI\") or main camera to fly to",
                           DebugName());
        // Clearing the target stops Update at its first test, so the coin never flies to an unset
        // point.
        _targetTransform = nullptr;
        return;
    }
    const auto* rect = counter->GetComponent<engine::ui::RectTransform>();
    const engine::Vec3 place =
        rect ? engine::Vec3(rect->ScreenRect().Center(), 0.0f) : counter->transform().position();
    // The z given to ScreenToWorldPoint is the depth in front of the camera.
    _coinPoint = place + engine::Vec3{0.0f, 0.0f, kPointDepth};
    _targetPosition = camera->ScreenToWorldPoint(_coinPoint);
}

void CoinMove::Update() {
    const engine::GameObject* target = _targetTransform.Get();
    if (!target) return;
    engine::Transform& t = transform();
    const float dt = time().DeltaTime();
    const float near = _distance * _distance;
    if (SquaredDistance(t.position(), target->transform().position()) < near)
        t.SetPosition(glm::mix(t.position(), target->transform().position(),
                               std::clamp(dt * _moveSpeed, 0.0f, 1.0f)));
    // At 60 frames a second this covers about 0.083 of what is left. Such steps shrink and need
    // not land exactly, so arrival is tested with a radius.
    t.SetPosition(
        glm::mix(t.position(), _targetPosition, std::clamp(dt * kFlightRate, 0.0f, 1.0f)));
    if (SquaredDistance(t.position(), _targetPosition) < near) gameObject().SetActive(false);
}

void CoinMove::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(_targetTag)) runtime().Destroy(gameObject());
}

} // namespace game
