#pragma once
// The advertising service as the game sees it: rewarded videos and their availability,
// interstitials, and one banner. Requests go through the public operations; the service
// answers only through the notification events, always raised on the main thread from within
// a frame, never from inside the request that caused them.
//
// The public operations are fixed here and call the implementation's Do* functions, so every
// request and every notification is also reported to the recorder (the trace) whatever
// network serves them.

#include "engine/core/color.hpp"
#include "engine/events/event.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// What the service hands out with a watched video; the game ignores it.
struct AdReward {
    std::string name;
    int amount = 0;
    std::string placement;
};

enum class BannerSize { Standard, Large, Rectangle, Smart };
enum class BannerPosition { Top, Bottom };

struct BannerRequest {
    BannerSize size = BannerSize::Standard;
    BannerPosition position = BannerPosition::Bottom;
    std::string placement; // empty: the default placement
    Color background = Color::Clear();
};

class AdService {
  public:
    // Told "op" and the request's name for each request, "notify" and the notification's name
    // for each notification, just before it is raised.
    using Recorder = std::function<void(std::string_view key, std::string_view name)>;

    AdService() = default;
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;
    virtual ~AdService() = default;

    bool IsRewardedVideoAvailable() const { return DoIsRewardedVideoAvailable(); }
    // Without an available video the service answers with rewardedVideoShowFailed.
    void ShowRewardedVideo(std::string_view placement = {});
    void ShowInterstitial(std::string_view placement = {});
    // bannerLoaded follows once the banner is ready; it stays hidden until ShowBanner.
    void LoadBanner(const BannerRequest& request);
    // Before the banner has loaded, showing it only marks it to be shown once it has.
    void ShowBanner(std::string_view placement = {});
    void HideBanner(std::string_view placement = {});

    // Notifications. For a video watched to the end: started, ended, rewarded, closed, in that
    // order; a video closed early gives closed only.
    Event<bool, const std::string&> rewardedVideoAvailabilityChanged; // available now; placement
    Event<const std::string&> rewardedVideoStarted;                   // placement
    Event<> rewardedVideoEnded;
    Event<const AdReward&> rewardedVideoRewarded;
    Event<const std::string&> rewardedVideoClosed;     // placement
    Event<const std::string&> rewardedVideoShowFailed; // error code
    Event<const std::string&> rewardedVideoClicked;    // name
    Event<const std::string&> bannerLoaded;            // the banner's identifier

    void SetRecorder(Recorder recorder) { recorder_ = std::move(recorder); }

  protected:
    virtual bool DoIsRewardedVideoAvailable() const = 0;
    virtual void DoShowRewardedVideo(std::string_view placement) = 0;
    virtual void DoShowInterstitial(std::string_view placement) = 0;
    virtual void DoLoadBanner(const BannerRequest& request) = 0;
    virtual void DoShowBanner(std::string_view placement) = 0;
    virtual void DoHideBanner(std::string_view placement) = 0;

    // Implementations raise every notification through these, so each one is recorded.
    void NotifyAvailabilityChanged(bool available, const std::string& placement);
    void NotifyStarted(const std::string& placement);
    void NotifyEnded();
    void NotifyRewarded(const AdReward& reward);
    void NotifyClosed(const std::string& placement);
    void NotifyShowFailed(const std::string& code);
    void NotifyClicked(const std::string& name);
    void NotifyBannerLoaded(const std::string& id);

  private:
    void Record(std::string_view key, std::string_view name) const {
        if (recorder_) recorder_(key, name);
    }

    Recorder recorder_;
};

} // namespace engine
