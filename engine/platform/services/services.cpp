/*
 * Fills one runtime's services with working defaults and connects them to its trace. The
 * constructor installs the defaults through the same Set* functions that later replace them, so a
 * replacement ad, analytics or haptics service is traced like the one before it. Attribution, web
 * requests and the gyroscope take no recorder and are only swapped. The recorders hold a reference
 * to the trace, which must therefore outlive the services.
 */
#include "engine/platform/services/services.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/services/haptics_switch.hpp"
#include "engine/platform/services/http_web_request.hpp"
#include "engine/platform/services/queued_analytics.hpp"
#include "engine/platform/services/simulated_ad_network.hpp"
#include "engine/platform/services/simulated_attribution.hpp"
#include "engine/platform/services/still_gyroscope.hpp"
#include "engine/platform/trace/trace.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {

Services::Services(Runtime& runtime) : runtime_(runtime) {
    // Made first, so the trace outlives this module (modules go in reverse order of making).
    Trace& trace = runtime_.Module<Trace>();
    // Log only adds to the console; this listener carries the entry on to the debug log and the
    // trace.
    console_.AddListener([&trace](const ConsoleEntry& e) {
        log::Debug("[{}] {}: {}", e.group, e.title, e.message);
        trace.Write("log", {{"title", e.title},
                            {"message", e.message},
                            {"group", e.group},
                            {"color", std::string(ConsoleColorName(e.color))}});
    });
    audio_.SetRecorder([&trace](std::string_view name) {
        trace.Write("sound", {{"name", std::string(name)}});
    });
    // From here on no service pointer is null, since the setters ignore null; the accessors rely
    // on this and dereference without a check.
    SetAds(std::make_unique<SimulatedAdNetwork>(runtime_));
    SetAnalytics(std::make_unique<QueuedAnalytics>());
    SetAttribution(std::make_unique<SimulatedAttribution>(runtime_));
    SetWeb(std::make_unique<HttpWebRequest>(runtime_));
    SetHaptics(std::make_unique<HapticsSwitch>());
    SetGyroscope(std::make_unique<StillGyroscope>());
}

Services::~Services() = default;

void Services::Log(std::string title, std::string message, std::string group, ConsoleColor color) {
    console_.Add(ConsoleEntry{std::move(title), std::move(message), std::move(group), color});
}

void Services::SetAds(std::unique_ptr<AdService> ads) {
    if (!ads) return;
    // The old service is destroyed here, so a reference taken from ads() earlier is no longer
    // valid.
    ads_ = std::move(ads);
    ads_->SetRecorder(
        [&trace = runtime_.Module<Trace>()](std::string_view key, std::string_view name) {
            // The key becomes the field's name: a banner request writes op with LoadBanner, and
            // its answer writes notify with bannerLoaded.
            trace.Write("ad", {{std::string(key), std::string(name)}});
        });
}

void Services::SetAnalytics(std::unique_ptr<AnalyticsService> analytics) {
    if (!analytics) return;
    analytics_ = std::move(analytics);
    analytics_->SetRecorder([&trace = runtime_.Module<Trace>()](const ProgressionEvent& e) {
        trace.Write("analytics", {{"status", std::string(ProgressionStatusName(e.status))},
                                  {"p1", e.progression1},
                                  {"p2", e.progression2}});
    });
}

void Services::SetAttribution(std::unique_ptr<AttributionService> attribution) {
    if (attribution) attribution_ = std::move(attribution);
}

void Services::SetWeb(std::unique_ptr<WebRequest> web) {
    // Swapping out an HttpWebRequest drops its pending requests, whose callbacks then never run.
    if (web) web_ = std::move(web);
}

void Services::SetHaptics(std::unique_ptr<Haptics> haptics) {
    if (!haptics) return;
    haptics_ = std::move(haptics);
    haptics_->SetRecorder([&trace = runtime_.Module<Trace>()](std::string_view name) {
        // Only the name is traced, not the pulse's strength or length.
        trace.Write("haptic", {{"name", std::string(name)}});
    });
}

void Services::SetGyroscope(std::unique_ptr<Gyroscope> gyroscope) {
    if (gyroscope) gyroscope_ = std::move(gyroscope);
}

} // namespace engine
