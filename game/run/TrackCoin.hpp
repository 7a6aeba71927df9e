#pragma once
// A coin standing on the track, spinning. When the shown hero runs into it, it plays its glint
// and takes off towards the interface's coin counter (CoinMove). Coins are a look: the reward
// at the finish credits them.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class ParticleEffect;
}

namespace game {

class TrackCoin : public engine::Component {
  public:
    static constexpr float kSpinSpeed = 180.0f; // degrees per second about the vertical

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::ParticleEffect> VfxOnPickup;
};

} // namespace game
