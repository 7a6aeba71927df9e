#pragma once
// The level's choice of hero. The level holds several hero objects (charactersOnLevel), all
// running from the start, the first one shown. The first gate the hero runs through switches,
// once for the whole level, to the gate's hero: the other heroes go, the chosen one is shown
// with the pieces the shown hero wore, the pointer and the cameras follow it, every costume
// piece of the level is re-dressed in its looks (one a frame) and the obstacles rise in the
// layout of the gate's side.
//
// A gate whose hero is not on the level does nothing at all. States: before the switch ->
// after it (IsChanged); the level's reload makes a new controller.

#include "engine/core/ref.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"
#include "game/core/CharacterType.hpp"
#include "game/core/InstanceSlot.hpp"
#include "game/core/TracedEvent.hpp"

#include <vector>

namespace game {

class Obstecl;
class PlayerAnimationEvents;
class Snapable;

struct CharacterOnLevel {
    ::game::CharacterType CharacterType = ::game::CharacterType::Korvath;
    // The hero's object, carrying PlayerData, MoveByPointer and PlayerCollisionController.
    engine::Ref<engine::GameObject> CharacterTransform;
};

class GatesController : public engine::Component {
  public:
    static GatesController* Instance() { return instance_.Get(); }

    void Start() override;

    // The switch to `type`; the obstacles rise on the right when `isRight`. Only the first call
    // of a level with a hero of the level counts.
    void OnChange(CharacterType type, bool isRight);

    OwnedEvent<GatesController> OnChangeCharacter{this, "OnChangeCharacter"};
    CharacterType CharactersType = CharacterType::Korvath; // the hero being assembled
    engine::Ref<PlayerAnimationEvents> Events;             // that hero's animation-event hub
    std::vector<engine::Ref<Snapable>> PartsOnLevel;
    std::vector<engine::Ref<Obstecl>> Obstecls;
    std::vector<CharacterOnLevel> charactersOnLevel; // the first is the starting hero
    bool IsChanged = false;

  private:
    // Each piece of PartsOnLevel takes the hero's look, one a frame, in list order.
    engine::Routine ChangeVisuals(CharacterType type);
    // The hero the pointer steers now (the first entry's without a pointer).
    engine::GameObject* ShownHero() const;

    static inline InstanceSlot<GatesController, InstancePolicy::Replace> instance_;
};

} // namespace game
