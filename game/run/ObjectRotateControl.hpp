#pragma once
// A decoration that turns: it adds _rotateValue degrees to its rotation over _rotateSpeed
// seconds (more than a full turn allowed), eased, and with _isLoop starts over for ever.

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_handle.hpp"

namespace game {

class ObjectRotateControl : public engine::Component {
  public:
    void Start() override;

    bool _isLoop = true;
    engine::tween::Ease _rotateEaseType = engine::tween::Ease::Linear;
    engine::Vec3 _rotateValue{0.0f, 360.0f, 0.0f}; // degrees added per turn
    float _rotateSpeed = 2.0f;                     // seconds of one turn
    engine::tween::Sequence _rotateSequence;
};

} // namespace game
