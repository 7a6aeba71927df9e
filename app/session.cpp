#include "session.hpp"

#include <fmt/format.h>

#include "engine/platform/services/queued_analytics.hpp"
#include "engine/platform/services/services.hpp"
#include "engine/platform/services/simulated_ad_network.hpp"
#include "engine/platform/trace/trace.hpp"
#include "engine/ui/interface.hpp"
#include "game/scenes/MainScene.hpp"
#include "game/services/GameServices.hpp"
#include "profile.hpp"

namespace app {

namespace {

std::unique_ptr<engine::FrameClock> MakeClock(const RunOptions& options, bool window) {
    if (options.dt) return std::make_unique<engine::FixedClock>(*options.dt);
    if (window) return std::make_unique<engine::RealClock>();
    return std::make_unique<engine::FixedClock>(1.0 / 60.0);
}

void TraceScenes(engine::Runtime& runtime) {
    engine::Trace& trace = runtime.Module<engine::Trace>();
    runtime.sceneLoaded.Add([&trace](const engine::Scene& scene) {
        trace.Write("scene", {{"op", "load"}, {"index", scene.buildIndex()}});
    });
    runtime.sceneUnloaded.Add([&trace](const engine::Scene& scene) {
        trace.Write("scene", {{"op", "unload"}, {"index", scene.buildIndex()}});
    });
}

} // namespace

engine::Services& Session::services() { return runtime_->Module<engine::Services>(); }
engine::Trace& Session::trace() { return runtime_->Module<engine::Trace>(); }
engine::ui::Interface& Session::ui() { return runtime_->Module<engine::ui::Interface>(); }

std::variant<std::unique_ptr<Session>, std::string> Session::Create(const RunOptions& options, bool window) {
    const auto folder = ResolveProfileFolder(options.profile);
    if (!folder.folder) return folder.error;
    auto opened = engine::Preferences::Open(*folder.folder);
    if (!opened) return fmt::format("--profile: {}", opened.Error());

    std::unique_ptr<Session> session(new Session(std::move(opened).Value()));
    session->runtime_ = std::make_unique<engine::Runtime>(MakeClock(options, window), options.seed);
    engine::Runtime& rt = *session->runtime_;

    // The trace first, so it records everything from the main scene's load on.
    if (options.trace && !rt.Module<engine::Trace>().Open(options.trace->string()))
        return fmt::format("--trace: cannot write '{}'", options.trace->string());
    TraceScenes(rt);

    engine::Services& services = rt.Module<engine::Services>();
    auto ads = std::make_unique<engine::SimulatedAdNetwork>(rt, options.ads);
    session->ads_ = ads.get();
    services.SetAds(std::move(ads));
    services.SetAnalytics(std::make_unique<engine::QueuedAnalytics>(*folder.folder / engine::QueuedAnalytics::kFileName));
    (void)session->ui(); // the pointer router exists before the first scene's canvases

    rt.AddSceneToBuild(std::string(game::kMainSceneName),
                       game::MainSceneBuilder(game::GameServices::From(services, session->prefs_)));
    if (!rt.LoadSceneNow(0)) return "the main scene could not be built (see the log above)";
    return session;
}

} // namespace app
