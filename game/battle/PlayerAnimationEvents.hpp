#pragma once
// The hub a hero's animation clips call at their event frames (on the hero's animated rig, as
// messages): the moment a punch lands, the final blow and its two effect moments, the flex's
// two poses. Each operation raises the game's OnPunch where it deals damage, then an event of
// its own for the effects. Damage therefore comes from the clip, a little after the tap, and
// only from the fighting hero's clips.

#include "engine/scene/component.hpp"
#include "game/core/TracedEvent.hpp"

namespace game {

class PlayerAnimationEvents : public engine::Component {
  public:
    bool ReceiveMessage(std::string_view name) override;

    void FirstPunch();
    void SecondPunch();
    void ThirdPunch();
    void FinPunch();
    void FinPunchVFX();
    void FinPunchVFX1();
    void Flex();
    void Flex1();

    OwnedEvent<PlayerAnimationEvents> OnFirstPunch{this, "OnFirstPunch"};
    OwnedEvent<PlayerAnimationEvents> OnSecondPunch{this, "OnSecondPunch"};
    OwnedEvent<PlayerAnimationEvents> OnThirdPunch{this, "OnThirdPunch"};
    OwnedEvent<PlayerAnimationEvents> OnFinPunch{this, "OnFinPunch"};
    OwnedEvent<PlayerAnimationEvents> OnFinPunchVFX{this, "OnFinPunchVFX"};
    OwnedEvent<PlayerAnimationEvents> OnFinPunchVFX1{this, "OnFinPunchVFX1"};
    OwnedEvent<PlayerAnimationEvents> OnFlex{this, "OnFlex"};
    OwnedEvent<PlayerAnimationEvents> OnFlex1{this, "OnFlex1"};

  private:
    void RaisePunch() const;
};

} // namespace game
