/*
 * Turns taps into a draining fight bar and punches. GameC's OnFinish starts the battle: the fill
 * per tap is worked out, the endless drain routine starts, and only then are taps listened for.
 * Each tap adds to the bar and, unless a cooldown is running, raises a punch event on GameC.
 * Drain, taps and punches all end in UpdateText, which picks the drain rate from the bar's value
 * and sends that value to the HUD.
 */
#include "game/battle/BattleController.hpp"

#include "engine/time/time.hpp"
#include "game/core/GameC.hpp"
#include "game/core/InputSystem.hpp"
#include "game/core/MathTools.hpp"
#include "game/run/PlayerData.hpp"
#include "game/ui/MenuUI.hpp"

namespace game {

void BattleController::Awake() {
    instance_.Claim(*this);
}

void BattleController::Start() {
    GameC* game = GameC::Instance();
    if (!game) return;
    game_.Add(game->OnFinish, this, &BattleController::StartBattle)
        .Add(game->OnLevelEnd, this, &BattleController::InstanceOnOnLevelEnd);
}

void BattleController::OnDestroy() {
    touch_.Clear();
    game_.Clear();
}

void BattleController::StartBattle() {
    // Worked out once per battle, so a change in the hero's parts during the fight does not alter
    // the fill.
    CalculateIncreese();
    StartRoutine(BattleSliderChecker());
    UpdateText();
    if (InputSystem* input = InputSystem::Instance())
        touch_.Add(input->OnTouch, this, &BattleController::OnTouch);
}

void BattleController::InstanceOnOnLevelEnd(bool /*playerWin*/) {
    touch_.Clear();
}

void BattleController::CalculateIncreese() {
    const PlayerData* data = CurrentPlayerData.Get();
    const int total = data ? data->GetMaxPartsCount() : 0;
    // A body without slots (never shipped) taps like a bare hero rather than dividing by 0.
    if (total <= 0) {
        increeseValue_ = kMinIncreese;
        return;
    }
    // With 5 of 10 parts the fill lies halfway between the two ends: 0.275 a tap.
    increeseValue_ = MathTools::Remap(static_cast<float>(data->GetCountOfParts()), 0.0f,
                                      static_cast<float>(total), kMinIncreese, kMaxIncreese);
}

engine::Routine BattleController::BattleSliderChecker() {
    for (;;) {
        if (numOfTouches_ > 0.0f)
            numOfTouches_ -= time().DeltaTime() * multiplayer_;
        else
            numOfTouches_ = 0.0f;
        UpdateText();
        co_await engine::WaitEndOfFrame{};
    }
}

void BattleController::OnTouch() {
    // The test comes before the add, so the bar can pass 1: 0.95 plus 0.35 gives 1.3. Taps during
    // the cooldown still fill it.
    if (numOfTouches_ < 1.0f) numOfTouches_ += increeseValue_;
    if (CanAttack_) {
        CanAttack_ = false;
        StartRoutine(BattlePunchCheck());
        OnPunch();
    }
    UpdateText();
}

engine::Routine BattleController::BattlePunchCheck() {
    co_await engine::WaitSeconds{delayForPunch};
    CanAttack_ = true;
}

// The enemy does not listen to OnPlayerInputPunch: an ordinary punch costs it health when GameC's
// OnPunch is raised, while OnFinalPunch hits it directly.
void BattleController::OnPunch() {
    if (GameC* game = GameC::Instance()) {
        if (game->IsFinalPunch)
            game->OnFinalPunch.Raise();
        else
            game->OnPlayerInputPunch.Raise();
    }
    UpdateText();
}

// Changes the rate only when the bar crosses 0.8; isMultiplayed remembers the side, so repeated
// calls do not add the raise twice.
void BattleController::UpdateText() {
    if (numOfTouches_ > kFastDrainAbove && !isMultiplayed)
        IncreeseMultiplauer();
    else if (numOfTouches_ <= kFastDrainAbove && isMultiplayed)
        DicreeseMultiplauer();
    if (MenuUI* hud = MenuUI::Instance()) hud->UpdateFightProgressBar(numOfTouches_);
}

void BattleController::IncreeseMultiplauer() {
    if (isMultiplayed) return;
    isMultiplayed = true;
    multiplayer_ += kFastDrainRaise;
}

void BattleController::DicreeseMultiplauer() {
    if (!isMultiplayed) return;
    isMultiplayed = false;
    multiplayer_ -= kFastDrainRaise;
}

} // namespace game
