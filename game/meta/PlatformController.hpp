#pragma once
// The store's turntable: it carries the three skin points and turns a skin to the front (free
// skin 0 degrees, diamond skin 120, video skin -120) in 0.35 s. Whenever the store shows
// another hero, or a skin is bought or earned, it turns to the skin the hero wears.
//
// A new turn replaces one still under way, so only the turn last asked for ends (and selects
// its skin); an abandoned turn would otherwise end first and select the skin it was heading for.

#include "engine/scene/component.hpp"
#include "engine/tween/tween_handle.hpp"

namespace game {

class PlatformController : public engine::Component {
  public:
    static constexpr float kTurnSeconds = 0.35f;

    void Start() override;

    // The store's three selection controls.
    void SelectFreeSkin();
    void SelectDiamondSkin();
    void SelectADSkin();

  private:
    void Rotate(float angle);
    void ChangeCharacter();

    engine::tween::Tween turn_;
};

} // namespace game
