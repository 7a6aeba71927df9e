#pragma once
// The platform services of one runtime, as a runtime module:
//   auto& services = runtime.Module<engine::Services>();
//   services.ads().ShowBanner();
// Each service starts as the working default of this platform (a simulated ad network, an
// analytics queue, a simulated attribution service, HTTP requests, a haptics switch, a still
// gyroscope) and can be replaced before the game first uses it, e.g. by the app with the
// command line's settings or by a test with a fake. The audio service is never replaced: the
// window path hands it a device. Requests, notifications, effects played, vibrations and
// log-console entries are written to the runtime's trace.

#include "engine/platform/audio/audio_service.hpp"
#include "engine/platform/console/log_console.hpp"
#include "engine/platform/services/ad_service.hpp"
#include "engine/platform/services/analytics_service.hpp"
#include "engine/platform/services/attribution_service.hpp"
#include "engine/platform/services/gyroscope.hpp"
#include "engine/platform/services/haptics.hpp"
#include "engine/platform/services/web_request.hpp"

#include <memory>
#include <string>

namespace engine {

class Runtime;

class Services {
  public:
    static constexpr std::size_t kConsoleCapacity = 256;

    explicit Services(Runtime& runtime);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    AdService& ads() { return *ads_; }
    AnalyticsService& analytics() { return *analytics_; }
    AttributionService& attribution() { return *attribution_; }
    WebRequest& web() { return *web_; }
    Haptics& haptics() { return *haptics_; }
    // Effects by name; silent (but traced) until the window path hands it a device.
    audio::AudioService& audio() { return audio_; }
    Gyroscope& gyroscope() { return *gyroscope_; }
    // The on-screen log console; every entry also goes to the trace and the debug log.
    LogConsole& console() { return console_; }
    void Log(std::string title, std::string message, std::string group, ConsoleColor color);

    // Replacements. Handlers added to the old service's events are not carried over, so
    // replace a service before anything subscribes to it. A null pointer is ignored.
    void SetAds(std::unique_ptr<AdService> ads);
    void SetAnalytics(std::unique_ptr<AnalyticsService> analytics);
    void SetAttribution(std::unique_ptr<AttributionService> attribution);
    void SetWeb(std::unique_ptr<WebRequest> web);
    void SetHaptics(std::unique_ptr<Haptics> haptics);
    void SetGyroscope(std::unique_ptr<Gyroscope> gyroscope);

  private:
    Runtime& runtime_;
    LogConsole console_{kConsoleCapacity};
    audio::AudioService audio_;
    std::unique_ptr<AdService> ads_;
    std::unique_ptr<AnalyticsService> analytics_;
    std::unique_ptr<AttributionService> attribution_;
    std::unique_ptr<WebRequest> web_;
    std::unique_ptr<Haptics> haptics_;
    std::unique_ptr<Gyroscope> gyroscope_;
};

} // namespace engine
