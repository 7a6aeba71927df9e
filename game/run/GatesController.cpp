/*
 * Carries out the level's one switch of hero. Start shows the first hero's bare body and hides the
 * others'. The first OnChange whose hero is in charactersOnLevel raises OnChangeCharacter, hands
 * over the worn pieces, destroys the heroes of other types and points the menu, the pointer and
 * the battle at the chosen one. The obstacles are set within the same call, while ChangeVisuals
 * spreads the re-dressing of the pieces over later frames.
 */
#include "game/run/GatesController.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/audio/GameSounds.hpp"
#include "game/battle/BattleController.hpp"
#include "game/run/MoveByPointer.hpp"
#include "game/run/Obstecl.hpp"
#include "game/run/PlayerData.hpp"
#include "game/run/PointerController.hpp"
#include "game/run/Snapable.hpp"
#include "game/ui/MenuUI.hpp"

#include <algorithm>

namespace game {

void GatesController::Start() {
    // Instance is claimed only here, so components that start in the same frame wait one frame
    // before they look it up.
    instance_.Claim(*this);
    IsChanged = false;
    for (std::size_t i = 0; i < charactersOnLevel.size(); ++i)
        if (engine::GameObject* hero = charactersOnLevel[i].CharacterTransform.Get())
            if (PlayerData* data = hero->GetComponent<PlayerData>()) {
                if (i == 0)
                    data->EnableAllRenders();
                else
                    data->DisableAllRenders();
            }
}

engine::GameObject* GatesController::ShownHero() const {
    // The pointer's mover comes first because it follows a switch; the first entry stands in when
    // there is no pointer or it has no mover.
    if (const PointerController* pointer = PointerController::Instance())
        if (engine::GameObject* mover = pointer->Mover.Get()) return mover;
    return charactersOnLevel.empty() ? nullptr : charactersOnLevel.front().CharacterTransform.Get();
}

void GatesController::OnChange(CharacterType type, bool isRight) {
    if (IsChanged) return;
    // The chosen hero first: a gate whose hero is not on the level changes nothing.
    const auto chosen = std::find_if(charactersOnLevel.begin(), charactersOnLevel.end(),
                                     [type](const CharacterOnLevel& c) {
                                         return c.CharacterType == type && c.CharacterTransform;
                                     });
    // IsChanged is still false here, so a later gate with a hero of this level can still switch.
    if (chosen == charactersOnLevel.end()) {
        engine::log::Warning("{}: the gate's hero {} is not on the level", DebugName(),
                             CharacterName(type));
        return;
    }
    engine::GameObject& hero = *chosen->CharacterTransform;
    PlayerData* data = hero.GetComponent<PlayerData>();
    // Raised before any hero is destroyed, so the outgoing heroes' listeners are still there to
    // hear it. CharactersType still holds the previous value at this moment.
    OnChangeCharacter.Raise();
    IsChanged = true;
    PlaySound(GameSound::Gate);

    // What the shown hero wears goes to the chosen one before the shown one goes.
    if (engine::GameObject* shown = ShownHero(); shown && shown != &hero && data)
        if (PlayerData* from = shown->GetComponent<PlayerData>()) data->TakeOverParts(*from);
    // Entries are compared by type, not by object, so each entry of the chosen type is kept.
    for (const CharacterOnLevel& other : charactersOnLevel)
        if (other.CharacterType != type)
            if (engine::GameObject* o = other.CharacterTransform.Get()) runtime().Destroy(*o);
    if (MenuUI* menu = MenuUI::Instance()) menu->SetRefference(type);

    if (data) Events = data->EVENTS;
    CharactersType = chosen->CharacterType;
    if (data) data->EnableAllRenders();
    hero.SetActive(true);
    if (PointerController* pointer = PointerController::Instance()) {
        // A hero without MoveByPointer is still handed to the pointer, with a null path.
        const MoveByPointer* movable = hero.GetComponent<MoveByPointer>();
        pointer->GetMover(hero.transform(), movable ? movable->Path.Get() : nullptr);
    }
    if (BattleController* battle = BattleController::Instance()) battle->GetPlayerData(data);
    StartRoutine(ChangeVisuals(type));
    for (const auto& obstacle : Obstecls)
        if (Obstecl* o = obstacle.Get()) {
            if (isRight)
                o->SetRightZone();
            else
                o->SetLeftZone();
        }
}

engine::Routine GatesController::ChangeVisuals(CharacterType type) {
    // A copy: the list may change while the routine waits.
    const std::vector<engine::Ref<Snapable>> parts = PartsOnLevel;
    for (const auto& part : parts) {
        // A piece gone meanwhile (one the destroyed hero held) is skipped.
        if (Snapable* piece = part.Get()) piece->OnChangeVisual(type);
        // The wait runs for skipped pieces too, so a list of 30 entries takes 30 frames even if
        // some are gone.
        co_await engine::WaitNextFrame{};
    }
}

} // namespace game
