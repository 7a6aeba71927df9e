#pragma once
// The rewarded-video front: shows a video when one is available and runs the caller's handler
// once the video has been watched (rewarded) and then closed. Every notification of the ad
// service is written to the log console. Subscribed to the service's seven rewarded-video
// notifications while enabled.

#include "engine/events/subscriptions.hpp"
#include "game/core/MonoSingletons.hpp"

#include <functional>
#include <string>

namespace engine {
class AdService;
class LogConsole;
struct AdReward;
} // namespace engine

namespace game {

class AdController : public MonoSingletons<AdController> {
  public:
    AdController(engine::AdService& ads, engine::LogConsole& console);

    void OnEnable() override;
    void OnDisable() override;

    // Every rewarded video the game shows goes through here, so each reward reaches the
    // feature that asked for it, once. The handler runs when the video closes after it was
    // rewarded; a close without the reward, or a failed show, drops it. Without an available
    // video it only logs; the handler is not kept and never runs.
    void ShowRewardedVideo(std::function<void()> rewardHandler, std::string rewardedName);
    bool IsRewardedVideoAvailable() const;
    // A video asked for is showing: its handler waits for the video's close (or failed show).
    bool HasPendingRequest() const { return static_cast<bool>(m_RewardedVideoSuccessfulHandler); }
    void ShowBanner();
    void HideBanner();

  private:
    void OnValueChanged(bool value);

    void OnAvailabilityChanged(bool available, const std::string& placement);
    void OnRewarded(const engine::AdReward& reward);
    void OnClosed(const std::string& placement);
    void OnStarted(const std::string& placement);
    void OnEnded();
    void OnShowFailed(const std::string& code);
    void OnClicked(const std::string& name);
    // Ends the pending request: its handler, for the caller to run or drop.
    std::function<void()> TakeRequest();
    void Log(std::string title, std::string message) const;

    engine::AdService& ads_;
    engine::LogConsole& console_;
    engine::Subscriptions subscriptions_; // the seven notifications, while enabled

    bool m_IsRewardedVideoWatchedSuccessful = false;
    std::function<void()> m_RewardedVideoSuccessfulHandler;
    std::string m_RewardedName;
    // An interstitial countdown that nothing starts.
    float m_IntersitialTimer = 0.0f;
    float m_NextTimeToShowInterstitial = 0.0f;
    bool m_UpdateIntersitialTimer = false;
};

} // namespace game
