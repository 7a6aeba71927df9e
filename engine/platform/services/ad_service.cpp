/*
 * Takes requests and notifications through the same two steps: the recorder is told first, then
 * the call is passed on, a request to the implementation's Do* function and a notification to its
 * event's handlers. With that order, whatever a request or a handler sets off is recorded after
 * its cause.
 */
#include "engine/platform/services/ad_service.hpp"

namespace engine {

void AdService::ShowRewardedVideo(std::string_view placement) {
    // Recorded before the implementation decides anything, so a request that ends in showFailed is
    // in the trace too.
    Record("op", "ShowRewardedVideo");
    DoShowRewardedVideo(placement);
}

void AdService::ShowInterstitial(std::string_view placement) {
    Record("op", "ShowInterstitial");
    DoShowInterstitial(placement);
}

void AdService::LoadBanner(const BannerRequest& request) {
    Record("op", "LoadBanner");
    DoLoadBanner(request);
}

void AdService::ShowBanner(std::string_view placement) {
    Record("op", "ShowBanner");
    DoShowBanner(placement);
}

void AdService::HideBanner(std::string_view placement) {
    Record("op", "HideBanner");
    DoHideBanner(placement);
}

void AdService::NotifyAvailabilityChanged(bool available, const std::string& placement) {
    // The recorder gets the name alone, so the trace does not tell a video becoming available from
    // one going away.
    Record("notify", "availabilityChanged");
    rewardedVideoAvailabilityChanged.Raise(available, placement);
}

void AdService::NotifyStarted(const std::string& placement) {
    Record("notify", "started");
    rewardedVideoStarted.Raise(placement);
}

void AdService::NotifyEnded() {
    Record("notify", "ended");
    rewardedVideoEnded.Raise();
}

void AdService::NotifyRewarded(const AdReward& reward) {
    Record("notify", "rewarded");
    rewardedVideoRewarded.Raise(reward);
}

void AdService::NotifyClosed(const std::string& placement) {
    Record("notify", "closed");
    rewardedVideoClosed.Raise(placement);
}

void AdService::NotifyShowFailed(const std::string& code) {
    Record("notify", "showFailed");
    rewardedVideoShowFailed.Raise(code);
}

void AdService::NotifyClicked(const std::string& name) {
    Record("notify", "clicked");
    rewardedVideoClicked.Raise(name);
}

void AdService::NotifyBannerLoaded(const std::string& id) {
    Record("notify", "bannerLoaded");
    bannerLoaded.Raise(id);
}

} // namespace engine
