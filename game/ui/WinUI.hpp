#pragma once
// The win screen: celebration effects, the level's earnings (counted up by the HUD), the hero
// unlock bar and, once that bar has finished, two ways on: a shaking reward button that pays
// the earnings times the multiplier arrow's value for a rewarded video, and 1.5 s later a quiet
// close button that pays the earnings as they are.
//
// One win pays once: either way, once paid, the screen closes and the next level starts; a
// video still running when the close button has paid credits nothing, and the reward button
// waits while a video it asked for is on. Both ways open only once
// the count-up has stored this level's amount (RewardCounted), so no way pays the previous
// level's. The reward button is offered only when the video would pay more than the close
// button: not on a level that reveals a hero (its multiplier is not paid) nor on one that
// earned nothing.

#include "engine/core/ref.hpp"
#include "engine/routines/routine.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/ui/CanvasGroupUI.hpp"

#include <vector>

namespace engine {
class AdService;
namespace ui {
class Button;
}
} // namespace engine

namespace game {

class ConfettiEffect;
class FingerMover;
class RewardWithoutAd;

class WinUI : public CanvasGroupUI {
  public:
    static constexpr float kCloseButtonDelay = 1.5f;
    static constexpr float kCloseButtonFade = 0.25f;
    static constexpr float kShakeTime = 0.5f;
    static constexpr float kShakePause = 2.25f;

    explicit WinUI(engine::AdService& ads) : ads_(ads) {}

    void Show() override;
    // Closes the screen and starts the next level; the hero unlock progress is saved.
    void Hide() override;
    // Closes the screen without paying or starting a level.
    void Dismiss() override;
    // Called through the HUD once the unlock bar has been animated.
    void ShowButton();
    // Called by the HUD once the count-up has stored this level's amount.
    void RewardCounted();

    // The close button's action: pays the earnings as they are, then closes.
    void CloseWithoutReward();
    // The reward button's action: stops the arrow and asks for the video.
    void GetRewardWithVideo();
    // Whether the video would pay more than the close button.
    bool VideoPaysMore() const;
    // Shown and not closed since.
    bool IsShown() const { return shown_; }

    std::vector<engine::Ref<ConfettiEffect>> effects;
    engine::Ref<engine::ui::Button> closeWithoutRewardButton;
    engine::Ref<engine::ui::Button> getRewardButton;
    engine::Ref<FingerMover> fingerMover;
    engine::Ref<RewardWithoutAd> rewardWithoutAd;

  private:
    void ShowRewardButton();
    void ShowCloseButton();
    void UpdateCloseButton();
    engine::Routine Shake();
    engine::Routine WaitForRV();

    engine::AdService& ads_;
    engine::tween::Tween closeFade_;
    engine::RoutineHandle waitForRv_;
    bool shown_ = false;        // shown and not closed since
    bool paid_ = false;         // this win has paid
    bool counted_ = false;      // the count-up has stored this level's amount
    bool buttonsAsked_ = false; // ShowButton has come
    bool closeFaded_ = false;   // the close button's fade-in has ended
};

} // namespace game
