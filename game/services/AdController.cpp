#include "game/services/AdController.hpp"

#include "engine/platform/console/log_console.hpp"
#include "engine/platform/services/ad_service.hpp"

namespace game {

AdController::AdController(engine::AdService& ads, engine::LogConsole& console)
    : ads_(ads), console_(console) {}

void AdController::OnEnable() {
    subscriptions_
        .Add(ads_.rewardedVideoAvailabilityChanged, this, &AdController::OnAvailabilityChanged)
        .Add(ads_.rewardedVideoRewarded, this, &AdController::OnRewarded)
        .Add(ads_.rewardedVideoClosed, this, &AdController::OnClosed)
        .Add(ads_.rewardedVideoStarted, this, &AdController::OnStarted)
        .Add(ads_.rewardedVideoEnded, this, &AdController::OnEnded)
        .Add(ads_.rewardedVideoShowFailed, this, &AdController::OnShowFailed)
        .Add(ads_.rewardedVideoClicked, this, &AdController::OnClicked);
}

void AdController::OnDisable() {
    subscriptions_.Clear();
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
    // A request ends with its video's close, rewarded or not, so a video closed early never
    // leaves its handler for the next video (whoever asked for that one) to credit.
    // The flag stays set until the next request; clearing the handler makes a second close
    // grant nothing. Cleared before the call, so a handler that asks for another video keeps it.
    auto handler = TakeRequest();
    if (m_IsRewardedVideoWatchedSuccessful && handler) handler();
}

void AdController::OnStarted(const std::string&) {
    Log("RewardedVideoAdStartedEvent", "I got RewardedVideoAdStartedEvent");
}

void AdController::OnEnded() {
    Log("RewardedVideoAdEndedEvent", "I got RewardedVideoAdEndedEvent");
}

void AdController::OnShowFailed(const std::string& code) {
    Log("RewardedVideoAdShowFailedEvent", "I got RewardedVideoAdShowFailedEvent, code :  " + code);
    TakeRequest(); // a video that never showed ends its request
}

void AdController::OnClicked(const std::string& name) {
    Log("RewardedVideoAdClickedEvent", "I got RewardedVideoAdClickedEvent, name = " + name);
}

std::function<void()> AdController::TakeRequest() {
    auto handler = std::move(m_RewardedVideoSuccessfulHandler);
    m_RewardedVideoSuccessfulHandler = nullptr;
    m_RewardedName.clear();
    return handler;
}

void AdController::Log(std::string title, std::string message) const {
    console_.Add(
        {std::move(title), std::move(message), "RewardedVideo", engine::ConsoleColor::Blue});
}

} // namespace game
