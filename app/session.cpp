/*
 * Puts a run together in one fixed order and ends it in the destructor. Create finds the folders
 * and opens the store, lets the hooks act on the store and the clock, builds the runtime with its
 * modules, opens the trace, installs the services and loads scene 0. A failing step returns its
 * message in place of the session, and whatever was built is destroyed on the way out. The
 * accessors look modules up in the runtime, so they need runtime_ to be set.
 */
#include "session.hpp"

#include "ad_overlay_view.hpp"
#include "assets_folder.hpp"
#include "build_list.hpp"
#include "engine/modules/runtime_modules.hpp"
#include "engine/platform/services/queued_analytics.hpp"
#include "engine/platform/services/services.hpp"
#include "engine/platform/services/simulated_ad_network.hpp"
#include "engine/platform/trace/trace.hpp"
#include "engine/render_scene/scene_renderer.hpp"
#include "engine/ui/interface.hpp"
#include "frame_view.hpp"
#include "game/core/SceneLoadTrace.hpp"
#include "game/services/GameServices.hpp"
#include "profile.hpp"

#include <fmt/format.h>

namespace app {

namespace {

// A given dt wins even in a window. Without it a headless run steps 1/60 s a frame, so 60 frames
// make one second of game time however fast they run.
std::unique_ptr<engine::FrameClock> MakeClock(const RunOptions& options, bool window) {
    if (options.dt) return std::make_unique<engine::FixedClock>(*options.dt);
    if (window) return std::make_unique<engine::RealClock>();
    return std::make_unique<engine::FixedClock>(1.0 / 60.0);
}

} // namespace

Session::~Session() {
    // runtime_ is still null when the store hook refuses the run, as the session is made before
    // the runtime.
    if (runtime_) runtime_->NotifyQuitting();
}

engine::Services& Session::services() {
    return runtime_->Module<engine::Services>();
}
engine::Trace& Session::trace() {
    return runtime_->Module<engine::Trace>();
}
engine::ui::Interface& Session::ui() {
    return runtime_->Module<engine::ui::Interface>();
}

std::variant<std::unique_ptr<Session>, std::string>
Session::Create(const RunOptions& options, bool window, const SessionHooks& hooks) {
    const auto assets = FindAssetsFolder();
    if (!assets.folder) return assets.error;
    const auto folder = ResolveProfileFolder(options.profile);
    if (!folder.folder) return folder.error;
    auto opened = engine::Preferences::Open(*folder.folder);
    if (!opened) return fmt::format("--profile: {}", opened.Error());

    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<Session> session(new Session(std::move(opened).Value()));
    if (hooks.store)
        if (auto why = hooks.store(session->prefs_); !why.empty()) return why;
    auto clock = MakeClock(options, window);
    if (hooks.clock) clock = hooks.clock(std::move(clock));
    session->runtime_ = std::make_unique<engine::Runtime>(std::move(clock), options.seed);
    engine::Runtime& rt = *session->runtime_;
    // Every module now, in its fixed order, so no frame step's hooks depend on who came first.
    engine::CreateRuntimeModules(rt);
    rt.AddModule<game::SceneLoadTrace>(); // scene load and unload records, the main scene's too

    // The trace is open before the main scene loads, so it records everything from then on.
    if (options.trace)
        if (const auto why = rt.Module<engine::Trace>().Open(options.trace->string()); !why.empty())
            return fmt::format("--trace: cannot write '{}': {}", options.trace->string(), why);

    engine::Services& services = rt.Module<engine::Services>();
    auto ads = std::make_unique<engine::SimulatedAdNetwork>(rt, options.ads);
    // The plain pointer is taken before the move, which leaves `ads` empty; it does not own the
    // network.
    session->ads_ = ads.get();
    services.SetAds(std::move(ads));
    services.SetAnalytics(std::make_unique<engine::QueuedAnalytics>(
        *folder.folder / engine::QueuedAnalytics::kFileName));
    auto& scenes = rt.Module<engine::render::SceneRenderer>();
    scenes.SetAssetsFolder(*assets.folder);
    JoinOverlays(scenes, *session->ads_, services.console());
    session->ui().SetPointerCover(AdOverlayCover(*session->ads_, session->ui()));
    rt.SealModules();

    RegisterBuildList(rt, game::GameServices::From(services, session->prefs_), *assets.folder,
                      options.timeServer.value_or(""));
    // Needs the build list registered above. On failure the session goes out of scope here, so its
    // destructor still tells the runtime it is quitting.
    if (!rt.LoadSceneNow(0)) return "the main scene could not be built (see the log above)";
    return session;
}

} // namespace app
