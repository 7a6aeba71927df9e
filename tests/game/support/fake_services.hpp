/*
 * Stands in for the platform services, so that a test decides when each of them answers. Calls
 * from the game end in the overridden methods, which record them and return at once; nothing comes
 * back until the test raises a notification, completes the attribution start or calls the stored
 * web callback. FakeServices owns one of each together with a scratch profile and hands them out
 * as the GameServices that a scene is built on. It has to outlive that scene, because the game
 * keeps using these same objects.
 */
#pragma once
// Services a test drives by hand: an ad service whose notifications the test raises, an
// analytics service and an attribution service that remember what they were told, a web
// request the test answers, and the haptics switch and audio service, which remember the
// vibrations and effects they were asked for.

#include "engine/platform/audio/audio_service.hpp"
#include "engine/platform/console/log_console.hpp"
#include "engine/platform/services/ad_service.hpp"
#include "engine/platform/services/analytics_service.hpp"
#include "engine/platform/services/attribution_service.hpp"
#include "engine/platform/services/haptics_switch.hpp"
#include "engine/platform/services/web_request.hpp"
#include "game/services/GameServices.hpp"
#include "tests/game/support/scratch_profile.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace test {

// Showing an ad only adds to the list; it raises no start, reward or close by itself. A test plays
// a video through by calling Started, Rewarded, Closed and the like in the order it wants to
// examine.
class FakeAds final : public engine::AdService {
  public:
    bool available = true;
    // In the order of the calls, so back() is the latest request.
    std::vector<std::string> requests; // "ShowBanner", "LoadBanner", ...
    // The request of the latest LoadBanner; empty until there has been one.
    std::optional<engine::BannerRequest> banner;

    int Count(std::string_view request) const {
        return static_cast<int>(std::count(requests.begin(), requests.end(), request));
    }

    // Raises the notification but leaves the available flag alone. A test that wants the polled
    // answer to agree sets the flag as well.
    void Availability(bool value) { NotifyAvailabilityChanged(value, "DefaultRewardedVideo"); }
    void Started() { NotifyStarted("DefaultRewardedVideo"); }
    void Ended() { NotifyEnded(); }
    void Rewarded() { NotifyRewarded({"coins", 1, "DefaultRewardedVideo"}); }
    void Closed() { NotifyClosed("DefaultRewardedVideo"); }
    void ShowFailed(const std::string& code) { NotifyShowFailed(code); }
    void Clicked(const std::string& name) { NotifyClicked(name); }
    void BannerLoaded() { NotifyBannerLoaded("DefaultBanner"); }

  protected:
    bool DoIsRewardedVideoAvailable() const override { return available; }
    void DoShowRewardedVideo(std::string_view) override {
        requests.emplace_back("ShowRewardedVideo");
    }
    void DoShowInterstitial(std::string_view) override {
        requests.emplace_back("ShowInterstitial");
    }
    void DoLoadBanner(const engine::BannerRequest& request) override {
        requests.emplace_back("LoadBanner");
        banner = request;
    }
    void DoShowBanner(std::string_view) override { requests.emplace_back("ShowBanner"); }
    void DoHideBanner(std::string_view) override { requests.emplace_back("HideBanner"); }
};

class FakeAnalytics final : public engine::AnalyticsService {
  public:
    bool Initialized() const override { return initialized; }
    bool initialized = false;
    std::vector<engine::ProgressionEvent> sent;

  protected:
    // Initialised as soon as it is asked, unlike the attribution fake, which waits for Complete.
    void DoInitialize() override { initialized = true; }
    void DoSendProgressionEvent(const engine::ProgressionEvent& e) override { sent.push_back(e); }
};

// Initialize only counts the call and queues the callback, so a test can look at the game while
// the service is still starting.
class FakeAttribution final : public engine::AttributionService {
  public:
    bool initialized = false;
    int initializeCalls = 0;
    int activations = 0;
    std::vector<std::function<void()>> pending;

    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> done) override {
        ++initializeCalls;
        // A call without a callback still counts, but queuing an empty function would make
        // Complete throw.
        if (done) pending.push_back(std::move(done));
    }
    void ActivateApp() override {
        // Activations before the start has completed are not counted, so the number shows only
        // those made in time.
        if (initialized) ++activations;
    }
    // The initialisation completes (in some later frame).
    void Complete() {
        // Set before the callbacks run, so that one which calls ActivateApp is counted.
        initialized = true;
        // The list is emptied before the loop, so a callback may call Initialize again: its entry
        // goes into pending for the next Complete and cannot upset the iteration.
        auto callbacks = std::move(pending);
        pending.clear();
        for (auto& c : callbacks)
            c();
    }
};

// Keeps every address but only the newest callback, so two requests in flight cannot both be
// answered. The owner argument is ignored, which leaves it to the test to answer while the asking
// object still exists.
class FakeWeb final : public engine::WebRequest {
  public:
    std::vector<std::string> urls;
    Callback last;

    void Get(std::string url, Callback done, const engine::Object*) override {
        urls.push_back(std::move(url));
        last = std::move(done);
    }
};

// All of the above with a scratch preference store, as GameServices.
struct FakeServices {
    ScratchProfile profile;
    FakeAds ads;
    FakeAnalytics analytics;
    FakeAttribution attribution;
    FakeWeb web;
    engine::LogConsole console{64};
    engine::HapticsSwitch haptics;
    engine::audio::AudioService audio;
    std::vector<std::string> sounds;     // every effect played, by name
    std::vector<std::string> vibrations; // every vibration, by name

    // The recorders hold this, so the object must stay where it was built; the profile member,
    // which cannot be copied, keeps the whole struct from being copied or moved.
    FakeServices() {
        audio.SetRecorder([this](std::string_view name) { sounds.emplace_back(name); });
        haptics.SetRecorder([this](std::string_view name) { vibrations.emplace_back(name); });
    }

    game::GameServices services() {
        return game::GameServices{profile.prefs(), ads,     analytics, attribution, web,
                                  console,         haptics, audio};
    }
    // Returns copies, in the console's order, so the result stays valid while more is logged.
    std::vector<engine::ConsoleEntry> Entries(std::string_view group) const {
        std::vector<engine::ConsoleEntry> out;
        for (const auto& e : console.Entries())
            if (e.group == group) out.push_back(e);
        return out;
    }
};

} // namespace test
