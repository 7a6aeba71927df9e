#include "game/services/AdController.hpp"

#include "engine/platform/console/log_console.hpp"
#include "engine/platform/services/ad_service.hpp"

namespace game {

AdController::AdController(engine::AdService& ads, engine::LogConsole& console)
    : ads_(ads), console_(console) {}

void AdController::OnEnable() {
    ads_.rewardedVideoAvailabilityChanged.Add(this, &AdController::OnAvailabilityChanged);
    ads_.rewardedVideoRewarded.Add(this, &AdController::OnRewarded);
    ads_.rewardedVideoClosed.Add(this, &AdController::OnClosed);
    ads_.rewardedVideoStarted.Add(this, &AdController::OnStarted);
    ads_.rewardedVideoEnded.Add(this, &AdController::OnEnded);
    ads_.rewardedVideoShowFailed.Add(this, &AdController::OnShowFailed);
    ads_.rewardedVideoClicked.Add(this, &AdController::OnClicked);
}

void AdController::OnDisable() {
    ads_.rewardedVideoAvailabilityChanged.Remove(this, &AdController::OnAvailabilityChanged);
    ads_.rewardedVideoRewarded.Remove(this, &AdController::OnRewarded);
    ads_.rewardedVideoClosed.Remove(this, &AdController::OnClosed);
    ads_.rewardedVideoStarted.Remove(this, &AdController::OnStarted);
    ads_.rewardedVideoEnded.Remove(this, &AdController::OnEnded);
    ads_.rewardedVideoShowFailed.Remove(this, &AdController::OnShowFailed);
    ads_.rewardedVideoClicked.Remove(this, &AdController::OnClicked);
}

void AdController::ShowRewardedVideo(std::function<void()> rewardHandler,
                                     std::string rewardedName) {
    if (!ads_.IsRewardedVideoAvailable()) {
        Log("ShowVideo", "Kestrune.Agent.isRewardedVideoAvailable - False");
        return;
    }
    m_IsRewardedVideoWatchedSuccessful = false;
    m_RewardedVideoSuccessfulHandler = std::move(rewardHandler);
    m_RewardedName = std::move(rewardedName);
    Log("ShowRewardVideo", "");
    ads_.ShowRewardedVideo();
}

bool AdController::IsRewardedVideoAvailable() const {
    return ads_.IsRewardedVideoAvailable();
}
void AdController::ShowBanner() {
    ads_.ShowBanner();
}
void AdController::HideBanner() {
    ads_.HideBanner();
}

void AdController::OnValueChanged(bool) {
    HideBanner();
}

void AdController::OnAvailabilityChanged(bool available, const std::string&) {
    Log("RewardedVideoAvailabilityChangedEvent",
        std::string("I got RewardedVideoAvailabilityChangedEvent, value = ") +
            (available ? "True" : "False"));
}

void AdController::OnRewarded(const engine::AdReward&) {
    Log("RewardedVideoAdRewardedEvent", "I got RewardedVideoAdRewardedEvent");
    m_IsRewardedVideoWatchedSuccessful = true;
}

void AdController::OnClosed(const std::string&) {
    Log("RewardedVideoAdClosedEvent", "I got RewardedVideoAdClosedEvent");
    if (!m_IsRewardedVideoWatchedSuccessful) return;
    // The flag stays set until the next request; clearing the handler makes a second close
    // grant nothing. Cleared before the call, so a handler that asks for another video keeps it.
    auto handler = std::move(m_RewardedVideoSuccessfulHandler);
    m_RewardedVideoSuccessfulHandler = nullptr;
    m_RewardedName.clear();
    if (handler) handler();
}

void AdController::OnStarted(const std::string&) {
    Log("RewardedVideoAdStartedEvent", "I got RewardedVideoAdStartedEvent");
}

void AdController::OnEnded() {
    Log("RewardedVideoAdEndedEvent", "I got RewardedVideoAdEndedEvent");
}

void AdController::OnShowFailed(const std::string& code) {
    Log("RewardedVideoAdShowFailedEvent", "I got RewardedVideoAdShowFailedEvent, code :  " + code);
}

void AdController::OnClicked(const std::string& name) {
    Log("RewardedVideoAdClickedEvent", "I got RewardedVideoAdClickedEvent, name = " + name);
}

void AdController::Log(std::string title, std::string message) const {
    console_.Add(
        {std::move(title), std::move(message), "RewardedVideo", engine::ConsoleColor::Blue});
}

} // namespace game
