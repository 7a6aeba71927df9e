#pragma once
// One multiplier zone of the landing area: the first time a collider tagged "Enemy" enters its
// volume it becomes the zone entered last (MultiplyZoneController.currentZone) and plays its
// effect. Every other collider, and every later entry, is ignored.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class ParticleEffect;
}

namespace game {

class ZoneTriggerController : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider& other) override;

    int MyCounter = 2; // the zone's multiplier
    engine::Ref<engine::ParticleEffect> VFX;

    bool isUsed() const { return isUsed_; }

  private:
    bool isUsed_ = false;
};

} // namespace game
