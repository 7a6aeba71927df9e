/*
 * Keeps one hero button raised and the others resting at the height their lock state calls for.
 * Start lays out the row; each later selection lowers the old button and raises the new one.
 * Availability is looked up again whenever a button is deselected, not remembered here.
 */
#include "game/meta/StoreButtonController.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "game/run/CharacterSwitcher.hpp"
#include "game/save/StoreSkinData.hpp"

namespace game {

void StoreButtonController::Start() {
    for (int i = 0; i < static_cast<int>(Buttons.size()); ++i) {
        Deselect(i);
        if (i < static_cast<int>(Locks.size()))
            if (engine::GameObject* lock = Locks[static_cast<std::size_t>(i)].Get())
                lock->SetActive(!IsAvailable(i));
    }
    // The store opens on position 0, whatever its lock state.
    SetInteractable(0, false);
    // Replaces the move to resting height that Deselect(0) began in the loop above, so it must
    // come after the loop.
    Move(0, kSelectedY);
}

void StoreButtonController::OnActivateNewCharacter(int characterNum) {
    if (characterNum < 0 || characterNum >= static_cast<int>(Buttons.size())) {
        engine::log::Error("StoreButtonController: no hero button {}", characterNum);
        return;
    }
    if (characterNum == currentCharacter) return;
    // Going from 0 to 3, button 0 drops to -155 and can be pressed again, or to -175 and stays
    // unusable if its hero is locked; button 3 rises to -125.
    Deselect(currentCharacter);
    SetInteractable(characterNum, false);
    Move(characterNum, kSelectedY);
    currentCharacter = characterNum;
}

// An exception from the conversion or the lookup is logged and counts as locked, so that button
// cannot be pressed.
bool StoreButtonController::IsAvailable(int storePosition) {
    try {
        return CharacterSwitcher::GetDataByCharacter(
                   CharacterSwitcher::ConvertIntToCharacter(storePosition))
            .IsCharacterAvailable;
    } catch (const std::exception& e) {
        engine::log::Error("StoreButtonController: {}", e.what());
        return false;
    }
}

void StoreButtonController::Deselect(int storePosition) {
    const bool available = IsAvailable(storePosition);
    SetInteractable(storePosition, available);
    Move(storePosition, available ? kAvailableY : kLockedY);
}

void StoreButtonController::SetInteractable(int storePosition, bool on) {
    if (engine::ui::Button* b = Buttons[static_cast<std::size_t>(storePosition)].Get())
        b->SetInteractable(on);
}

void StoreButtonController::Move(int storePosition, float y) {
    engine::ui::Button* b = Buttons[static_cast<std::size_t>(storePosition)].Get();
    if (!b) return;
    // A move replaces the one still under way, so the last one asked for is where it stays.
    engine::tween::KillTweensOf(b->gameObject());
    engine::tween::LocalMoveY(b->transform(), y, kMoveSeconds);
}

} // namespace game
