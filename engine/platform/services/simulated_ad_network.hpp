#pragma once
// An ad network that runs on the runtime's own clock, since no real one can be reached here.
// Its clock is real (unscaled) time, advanced once a frame in the input stage, where every
// notification is delivered: requests made during a frame are answered in a later one.
//
// - A rewarded video becomes available videoLoadSeconds after start, and again that long after
//   each shown video has closed (only while the settings' fill allows).
// - A shown video is an overlay of videoSeconds. Watched to the end it reports started (when it
//   begins), then ended, rewarded and closed together at its end. Closed early (the close
//   control, or the Skip outcome halfway) it reports closed alone after started: no reward.
// - Showing without an available video reports show failed.
// - Interstitials are overlays of the same length without notifications.
// - The banner reports loaded bannerLoadSeconds after LoadBanner, and is visible from then on
//   while shown.

#include "engine/events/event.hpp"
#include "engine/platform/services/ad_network_settings.hpp"
#include "engine/platform/services/ad_overlay.hpp"
#include "engine/platform/services/ad_service.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Runtime;

class SimulatedAdNetwork final : public AdService {
  public:
    static constexpr const char* kDefaultPlacement = "DefaultRewardedVideo";
    static constexpr const char* kBannerId = "DefaultBanner";
    static constexpr const char* kNoFillCode = "509"; // nothing to show
    static constexpr const char* kBusyCode = "520";   // another ad is on screen

    explicit SimulatedAdNetwork(Runtime& runtime, AdNetworkSettings settings = {});
    ~SimulatedAdNetwork() override;

    const AdNetworkSettings& settings() const { return settings_; }
    double clock() const { return clock_; }

    // The full-screen ad shown now, if any.
    const std::optional<AdOverlay>& overlay() const { return overlay_; }
    BannerView banner() const;

    // The overlay's close control: closes the ad now. A rewarded video that has not reached its
    // end reports closed alone (in the next frame).
    void CloseOverlay();
    // The viewer taps the ad itself: reports clicked for a rewarded video.
    void ClickOverlay();

    // One step of the network's clock; the stage hook calls it with each frame's real duration.
    void Advance(double seconds);

  protected:
    bool DoIsRewardedVideoAvailable() const override { return available_; }
    void DoShowRewardedVideo(std::string_view placement) override;
    void DoShowInterstitial(std::string_view placement) override;
    void DoLoadBanner(const BannerRequest& request) override;
    void DoShowBanner(std::string_view placement) override;
    void DoHideBanner(std::string_view placement) override;

  private:
    bool Filled() const;
    void Later(std::function<void()> notify) { queued_.push_back(std::move(notify)); }
    void FinishVideo(bool watched);

    Runtime& runtime_;
    EventToken hook_;
    AdNetworkSettings settings_;
    double clock_ = 0.0;
    std::vector<std::function<void()>> queued_;

    bool available_ = false;
    std::optional<double> videoReadyAt_; // when the next video has loaded; none while one shows
    std::optional<AdOverlay> overlay_;
    std::string placement_;

    std::optional<BannerRequest> bannerRequest_;
    double bannerReadyAt_ = 0.0;
    bool bannerLoaded_ = false;
    bool bannerShown_ = false;
};

} // namespace engine
