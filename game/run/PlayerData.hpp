#pragma once
// A hero's costume: its body-part slots, each shown by a PlayerPartVisualController. It answers
// how many slots are filled, picks random filled or empty slots, empties a random one when an
// obstacle knocks a piece off, shows or hides the bare body, and names the anchor collected
// diamonds fly to. Its slots tell the whole game when the costume becomes complete or not
// (GameC.OnAllFilled and OnAllDisfilled).

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "game/core/CharacterType.hpp"
#include "game/core/TracedEvent.hpp"
#include "game/run/PlayerBodyData.hpp"

#include <vector>

namespace engine {
class PhysicsPuppet;
namespace render {
class BlobShadowCaster;
}
} // namespace engine

namespace game {

class PlayerAnimationEvents;

class PlayerData : public engine::Component {
  public:
    void Start() override;

    // The first slot of that part; nullptr when the body has none.
    const PlayerBodyData* GetBodyData(BodyParts part) const;
    // True when every slot is filled (so also for a body without slots).
    bool IsAllFilled() const;
    int GetCountOfParts() const;
    int GetMaxPartsCount() const;
    engine::GameObject* GetPosForDiamond() const { return PosToSnapDiamond.Get(); }
    // A random empty slot; a random filled one when every slot is filled; the empty record
    // when the body has no slots.
    PlayerBodyData GetRandomUnfillPart();
    // Empties one random filled slot; nothing when none is filled.
    void LoseRandomPart();
    // A gate switched to this hero from `from`: each piece `from` wears moves to the same slot
    // here (a piece for a slot this body lacks drops off), and `from` keeps none.
    void TakeOverParts(PlayerData& from);
    // Hide and show the bare body (and the shadow it casts).
    void DisableAllRenders();
    void EnableAllRenders();

    engine::Ref<engine::GameObject> PosToSnapDiamond;
    // Raised each time a piece arrives in any slot.
    TracedEvent<> OnGetPart{this, "OnGetPart"};
    // Raised each time a piece is knocked off any slot, with the slot.
    TracedEvent<BodyParts> OnLosePart{this, "OnLosePart"};
    std::vector<PlayerBodyData> PlayerBodyDatas;
    engine::Ref<PlayerPartVisualController> AllHumanPartsVisualController;
    // The body's shadow on the ground, hidden and shown with the bare body; may be empty.
    engine::Ref<engine::render::BlobShadowCaster> BodyShadow;
    // Gives each slot without a PosForImpulse its muscle's body.
    engine::Ref<engine::PhysicsPuppet> Puppet;
    // Which hero this body is, and the hub its animation clips call (on its rig).
    CharacterType Character = CharacterType::Korvath;
    engine::Ref<PlayerAnimationEvents> EVENTS;

  private:
    // A random filled slot, or the empty record when none is filled.
    PlayerBodyData GetRandomFillPart();
    bool Filled(const PlayerBodyData& slot) const;
};

} // namespace game
