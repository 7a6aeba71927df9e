/*
 * Plays the part of an ad provider by turning elapsed time into state changes and notifications.
 * Show and load calls change state at once and queue any answer they have. Advance, run by the
 * input stage hook, delivers that queue, then ages the overlay, then checks whether a video or
 * banner has finished loading. A rewarded video goes from available to shown to loading again, and
 * both ways of ending it restart the load timer.
 */
#include "engine/platform/services/simulated_ad_network.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {

SimulatedAdNetwork::SimulatedAdNetwork(Runtime& runtime, AdNetworkSettings settings)
    : runtime_(runtime), settings_(settings), videoReadyAt_(settings.videoLoadSeconds) {
    // The hook holds a bare this, so the destructor must remove it, and the runtime has to outlive
    // this object.
    hook_ = runtime_.AddStageHook(Stage::Input,
                                  [this] { Advance(runtime_.time().UnscaledDeltaTime()); });
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    runtime_.RemoveStageHook(Stage::Input, hook_);
}

BannerView SimulatedAdNetwork::banner() const {
    BannerView view;
    view.visible = bannerLoaded_ && bannerShown_;
    if (bannerRequest_) view.request = *bannerRequest_;
    return view;
}

bool SimulatedAdNetwork::Filled() const {
    switch (settings_.fill) {
    case AdNetworkSettings::Fill::Always:
        return true;
    case AdNetworkSettings::Fill::Never:
        return false;
    case AdNetworkSettings::Fill::After:
        // With fillAfterSeconds at 30 a check at clock 29.9 fails and one at 30 passes; the clock
        // counts from construction, not from the request.
        return clock_ >= settings_.fillAfterSeconds;
    }
    return false;
}

void SimulatedAdNetwork::Advance(double seconds) {
    clock_ += seconds;

    // Answers to requests made since the last step come first, in the order they were asked.
    // A handler may ask again: those answers wait for the next step.
    auto due = std::move(queued_);
    // A moved-from vector has no promised contents, so it is emptied before handlers push to it
    // through Later.
    queued_.clear();
    for (auto& notify : due)
        notify();

    if (overlay_) {
        overlay_->elapsed += seconds;
        const bool video = overlay_->kind == AdOverlay::Kind::RewardedVideo;
        // Tested before the full length, so under Skip a 10 second video closes unrewarded at the
        // first step reaching 5 seconds, even if that step also passes 10.
        if (video && settings_.outcome == AdNetworkSettings::Outcome::Skip &&
            overlay_->elapsed >= overlay_->duration / 2.0) {
            FinishVideo(false);
        } else if (overlay_->elapsed >= overlay_->duration) {
            if (video) {
                FinishVideo(true);
            } else {
                overlay_.reset();
            }
        }
    }

    // Without fill this stays pending and is tried again each step. An interstitial on screen
    // holds the notification back too.
    if (!available_ && !overlay_ && videoReadyAt_ && clock_ >= *videoReadyAt_ && Filled()) {
        available_ = true;
        NotifyAvailabilityChanged(true, kDefaultPlacement);
    }

    if (bannerRequest_ && !bannerLoaded_ && clock_ >= bannerReadyAt_ && Filled()) {
        bannerLoaded_ = true;
        NotifyBannerLoaded(kBannerId);
    }
}

void SimulatedAdNetwork::FinishVideo(bool watched) {
    // The state settles before any handler runs, so a handler may show the next ad.
    overlay_.reset();
    videoReadyAt_ = clock_ + settings_.videoLoadSeconds;
    // A local copy, so rewarded and closed name the same placement whatever a handler does in
    // between.
    const std::string placement = placement_;
    if (watched) {
        NotifyEnded();
        NotifyRewarded(AdReward{"Reward", 1, placement});
    }
    NotifyClosed(placement);
}

void SimulatedAdNetwork::CloseOverlay() {
    if (!overlay_) return;
    const bool video = overlay_->kind == AdOverlay::Kind::RewardedVideo;
    overlay_.reset();
    if (!video) return;
    videoReadyAt_ = clock_ + settings_.videoLoadSeconds;
    // This runs outside a step, so closed is queued; a started still waiting from the same frame
    // goes out before it.
    Later([this, placement = placement_] { NotifyClosed(placement); });
}

void SimulatedAdNetwork::ClickOverlay() {
    if (!overlay_ || overlay_->kind != AdOverlay::Kind::RewardedVideo) return;
    Later([this, placement = placement_] { NotifyClicked(placement); });
}

void SimulatedAdNetwork::DoShowRewardedVideo(std::string_view placement) {
    const std::string name = placement.empty() ? kDefaultPlacement : std::string(placement);
    // Checked before availability: while a video plays available_ is false as well, and the caller
    // should hear busy, not no fill.
    if (overlay_) {
        Later([this] { NotifyShowFailed(kBusyCode); });
        return;
    }
    if (!available_) {
        Later([this] { NotifyShowFailed(kNoFillCode); });
        return;
    }
    available_ = false;
    // With no ready time, Advance cannot load another video until this one ends.
    videoReadyAt_.reset();
    overlay_ = AdOverlay{AdOverlay::Kind::RewardedVideo, settings_.videoSeconds, 0.0};
    placement_ = name;
    // The name is captured as an owned string because the caller's view may be gone when the queue
    // runs.
    Later([this, name] {
        NotifyAvailabilityChanged(false, name);
        NotifyStarted(name);
    });
}

void SimulatedAdNetwork::DoShowInterstitial(std::string_view) {
    // Interstitials have no loading stage: fill is asked at the moment of showing, and a loaded
    // rewarded video stays available.
    if (overlay_ || !Filled()) {
        log::Debug("ads: no interstitial to show ({})",
                   overlay_ ? "another ad is on screen" : "no fill");
        return;
    }
    overlay_ = AdOverlay{AdOverlay::Kind::Interstitial, settings_.videoSeconds, 0.0};
}

void SimulatedAdNetwork::DoLoadBanner(const BannerRequest& request) {
    // A new request replaces the banner and loads again.
    bannerRequest_ = request;
    // Hides the banner until the new one loads; bannerShown_ is kept, so it then appears without
    // another show call.
    bannerLoaded_ = false;
    bannerReadyAt_ = clock_ + settings_.bannerLoadSeconds;
}

void SimulatedAdNetwork::DoShowBanner(std::string_view) {
    bannerShown_ = true;
}

void SimulatedAdNetwork::DoHideBanner(std::string_view) {
    bannerShown_ = false;
}

} // namespace engine
