/*
 * Runs the win screen as a small set of flags that Show resets and later calls fill in. The
 * count-up and the request for the buttons may come in either order; whichever comes second opens
 * the reward button, while the close button also waits for its fade. Both payment paths check the
 * same flags and end in Hide, which closes through Dismiss and then moves the game on.
 */
#include "game/ui/WinUI.hpp"

#include "engine/platform/services/ad_service.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/battle/FingerMover.hpp"
#include "game/core/CoroutineTemplate.hpp"
#include "game/core/GameC.hpp"
#include "game/services/AdController.hpp"
#include "game/services/RewardWithoutAd.hpp"
#include "game/ui/ConfettiEffect.hpp"
#include "game/ui/MenuUI.hpp"

namespace game {

namespace {
void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool on) {
    if (engine::ui::Button* b = button.Get()) b->SetInteractable(on);
}
void SetShown(const engine::Ref<engine::ui::Button>& button, bool on) {
    if (engine::ui::Button* b = button.Get()) b->gameObject().SetActive(on);
}
} // namespace

void WinUI::Show() {
    SetShown(closeWithoutRewardButton, false);
    SetShown(getRewardButton, false);
    SetInteractable(closeWithoutRewardButton, false);
    SetInteractable(getRewardButton, false);
    // Killed before the flags are cleared, so a fade left from an earlier win cannot end later and
    // mark this one as faded.
    closeFade_.Kill();
    shown_ = true;
    paid_ = false;
    counted_ = false;
    buttonsAsked_ = false;
    closeFaded_ = false;
    CanvasGroupUI::Show();
    for (const auto& effect : effects)
        if (ConfettiEffect* e = effect.Get()) e->Play();
}

// Repeated calls for one win, and calls while the screen is closed, do nothing.
void WinUI::RewardCounted() {
    if (!shown_ || counted_) return;
    counted_ = true;
    if (buttonsAsked_) ShowRewardButton();
    UpdateCloseButton();
}

void WinUI::ShowButton() {
    if (!shown_ || buttonsAsked_) return;
    buttonsAsked_ = true;
    if (counted_) ShowRewardButton();
    // The delay runs from this call, whether or not the amount has been counted. With the count
    // done, the close button appears at 1.5 s and can be pressed at 1.75 s; if the count ends at 2
    // s, it can be pressed from then.
    CoroutineTemplate::WaitAndDoCoroutine(*this, kCloseButtonDelay, [this] { ShowCloseButton(); });
}

// Without a GameC there is nothing to multiply, so the answer is false and the reward button stays
// hidden.
bool WinUI::VideoPaysMore() const {
    const GameC* game = GameC::Instance();
    return game && game->CanGetMoreMoney && game->EndValueDiamandsPerLevel > 0;
}

void WinUI::ShowRewardButton() {
    if (!VideoPaysMore()) return;
    StartRoutine(Shake());
    waitForRv_ = StartRoutine(WaitForRV());
    SetShown(getRewardButton, true);
}

void WinUI::ShowCloseButton() {
    engine::ui::Button* button = closeWithoutRewardButton.Get();
    if (!button) return;
    auto* group = button->GetComponent<engine::ui::CanvasGroup>();
    // Made transparent before it is activated, so it does not appear at full strength ahead of the
    // fade.
    if (group) group->SetAlpha(0.0f);
    button->gameObject().SetActive(true);
    // With no group there is no tween to report its end, so the fade counts as finished at once;
    // otherwise the button would stay unpressable.
    if (!group) {
        closeFaded_ = true;
        UpdateCloseButton();
        return;
    }
    closeFade_ =
        engine::tween::Fade(*group, 1.0f, kCloseButtonFade, {.ease = engine::tween::Ease::Linear})
            .OnComplete([this] {
                closeFaded_ = true;
                UpdateCloseButton();
            });
}

// Called both when the fade ends and when the count is stored; the later of the two enables the
// button.
void WinUI::UpdateCloseButton() {
    if (shown_ && closeFaded_ && counted_) SetInteractable(closeWithoutRewardButton, true);
}

engine::Routine WinUI::Shake() {
    for (;;) {
        if (engine::ui::Button* button = getRewardButton.Get()) {
            const engine::tween::TweenOptions elastic{.ease = engine::tween::Ease::InOutElastic};
            engine::tween::ShakeAnchorPos(engine::ui::RectOf(button->gameObject()), kShakeTime,
                                          {.strength = {15.0f, 15.0f, 0.0f},
                                           .vibrato = 10,
                                           .randomness = 90.0f,
                                           .snapping = false,
                                           .fadeOut = true},
                                          elastic);
            engine::tween::ShakeRotation(button->transform(), kShakeTime,
                                         {.strength = {0.0f, 0.0f, 20.0f},
                                          .vibrato = 10,
                                          .randomness = 90.0f,
                                          .fadeOut = true},
                                         elastic);
        }
        // The shakes are not awaited, so the pause includes them: one starts every 2.25 s, lasts
        // 0.5 s and leaves 1.75 s of rest.
        co_await engine::WaitSeconds{kShakePause};
    }
}

// Keeps the reward button unpressable until no ad request is pending and a rewarded video is
// available. A missing AdController counts as no pending request.
engine::Routine WinUI::WaitForRV() {
    if (engine::ui::Button* button = getRewardButton.Get()) {
        button->SetEnabled(true);
        button->SetInteractable(false);
    }
    co_await engine::WaitUntil{[this] {
        const bool requesting =
            AdController::HasInstance() && AdController::Instance()->HasPendingRequest();
        return !requesting && ads_.IsRewardedVideoAvailable();
    }};
    // The button is looked up again because it may have gone during the wait.
    if (engine::ui::Button* button = getRewardButton.Get()) {
        button->SetEnabled(true);
        button->SetInteractable(true);
    }
}

void WinUI::GetRewardWithVideo() {
    if (!shown_ || paid_ || !counted_) return;
    FingerMover* mover = fingerMover.Get();
    if (!mover) return;
    // One request at a time: the button comes back once a video can be shown again (after a
    // video closed early, say); a credit closes the screen.
    SetInteractable(getRewardButton, false);
    // The old wait is stopped first, so that one wait at most decides when the button comes back.
    waitForRv_.Stop();
    waitForRv_ = StartRoutine(WaitForRV());
    // paid_ is set in the callback, not at the press, so a video that brings no credit leaves both
    // ways open.
    mover->StopArrow([this] {
        paid_ = true;
        Hide();
    });
}

void WinUI::CloseWithoutReward() {
    if (!shown_ || paid_ || !counted_) return;
    // Set before the payment, so a further press or a late credit finds this win already paid. The
    // screen closes even if there is no reward object.
    paid_ = true;
    if (RewardWithoutAd* reward = rewardWithoutAd.Get()) reward->GetReward();
    Hide();
}

void WinUI::Dismiss() {
    if (!shown_) return;
    // Cleared first, so anything called from the steps below that checks shown_ returns early.
    shown_ = false;
    closeFade_.Kill();
    // Withdraws the callback's claim on this win, so a video still running cannot pay after the
    // screen has closed.
    if (FingerMover* mover = fingerMover.Get()) mover->CancelReward();
    // The base version is named because a plain Hide() would reach WinUI::Hide, which returns at
    // once now that shown_ is false, and the panel would not be hidden.
    CanvasGroupUI::Hide();
    SetInteractable(closeWithoutRewardButton, false);
    SetInteractable(getRewardButton, false);
}

void WinUI::Hide() {
    if (!shown_) return;
    // Dismiss clears shown_, so a second Hide stops at the check above and the level advances once
    // per Show.
    Dismiss();
    if (GameC* game = GameC::Instance()) game->NextLevel();
    if (MenuUI* menu = MenuUI::Instance()) menu->OnWinButtonPressed();
}

} // namespace game
