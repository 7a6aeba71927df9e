/*
 * Translates the names sent by animation clips into member calls, and those into events.
 * ReceiveMessage finds the operation in a fixed table and runs it at once. The four punches first
 * go through RaisePunch, which filters by the current fighter, and then raise their own event; the
 * effect and flex operations raise only their own.
 */
#include "game/battle/PlayerAnimationEvents.hpp"

#include "game/battle/BattleController.hpp"
#include "game/core/GameC.hpp"
#include "game/run/PlayerData.hpp"

#include <array>
#include <utility>

namespace game {

// Names must match exactly, including case. An unknown name calls nothing and returns false, which
// tells the sender that it was not handled here.
bool PlayerAnimationEvents::ReceiveMessage(std::string_view name) {
    using Operation = void (PlayerAnimationEvents::*)();
    // The size must equal the number of rows: too many rows do not compile, while a size set too
    // large leaves entries with an empty name and a null operation.
    static constexpr std::array<std::pair<std::string_view, Operation>, 8> kOperations{{
        {"FirstPunch", &PlayerAnimationEvents::FirstPunch},
        {"SecondPunch", &PlayerAnimationEvents::SecondPunch},
        {"ThirdPunch", &PlayerAnimationEvents::ThirdPunch},
        {"FinPunch", &PlayerAnimationEvents::FinPunch},
        {"FinPunchVFX", &PlayerAnimationEvents::FinPunchVFX},
        {"FinPunchVFX1", &PlayerAnimationEvents::FinPunchVFX1},
        {"Flex", &PlayerAnimationEvents::Flex},
        {"Flex1", &PlayerAnimationEvents::Flex1},
    }};
    for (const auto& [operation, call] : kOperations)
        if (operation == name) {
            (this->*call)();
            return true;
        }
    return false;
}

// The filter needs both a battle and a current hero; while either is absent, the punch goes
// through.
void PlayerAnimationEvents::RaisePunch() const {
    // Heroes that no gate has removed yet stand hidden beside the fighter and throw the same
    // punches: only the fighter's land.
    if (BattleController* battle = BattleController::Instance())
        if (const PlayerData* fighter = battle->CurrentPlayerData.Get())
            if (fighter->EVENTS.Get() != this) return;
    if (GameC* game = GameC::Instance()) game->OnPunch.Raise();
}

// The filter's return leaves only RaisePunch, so a hidden hero's own event is still raised.
void PlayerAnimationEvents::FirstPunch() {
    RaisePunch();
    OnFirstPunch.Raise();
}

void PlayerAnimationEvents::SecondPunch() {
    RaisePunch();
    OnSecondPunch.Raise();
}

void PlayerAnimationEvents::ThirdPunch() {
    RaisePunch();
    OnThirdPunch.Raise();
}

void PlayerAnimationEvents::FinPunch() {
    RaisePunch();
    OnFinPunch.Raise();
}

// Raises no OnPunch, so the final blow's effect moments add no damage.
void PlayerAnimationEvents::FinPunchVFX() {
    OnFinPunchVFX.Raise();
}

void PlayerAnimationEvents::FinPunchVFX1() {
    OnFinPunchVFX1.Raise();
}

void PlayerAnimationEvents::Flex() {
    OnFlex.Raise();
}

void PlayerAnimationEvents::Flex1() {
    OnFlex1.Raise();
}

} // namespace game
