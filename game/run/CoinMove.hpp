#pragma once
// A coin flying to the interface's coin counter (the object tagged "CoinUI"), purely a look: it
// changes no count. Each frame it is pulled towards the object tagged _targetTag while near it,
// moves towards the world point under the counter (5 units in front of the main camera) and
// hides once it is near that point; an object tagged _targetTag entering it removes it. A coin
// made while nothing carries _targetTag, or without a counter or camera, stays where it is.

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

#include <string>

namespace game {

class CoinMove : public engine::Component {
  public:
    static constexpr float kPointDepth = 5.0f; // in front of the camera
    static constexpr float kFlightRate = 5.0f;

    explicit CoinMove(std::string targetTag = "Player") : _targetTag(std::move(targetTag)) {}

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The world point under the counter, from the counter's place on the screen now.
    void SetUICoordTo3D();

    float _distance = 5.0f; // the near radius of all three tests
    float _moveSpeed = 5.0f;
    std::string _targetTag;
    engine::Ref<engine::GameObject> _targetTransform;
    engine::Ref<engine::GameObject> _coinUITransform;
    engine::Vec3 _coinPoint{0.0f};
    engine::Vec3 _targetPosition{0.0f};
};

} // namespace game
