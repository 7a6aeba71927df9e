#pragma once
// Removes its scene object `sec` seconds after each time it is enabled.

#include "engine/scene/component.hpp"

namespace game {

class AutoDestroy : public engine::Component {
  public:
    explicit AutoDestroy(float seconds = 1.0f) : sec(seconds) {}

    void OnEnable() override;

    float sec; // lifetime in seconds
};

} // namespace game
