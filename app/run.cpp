#include "run.hpp"

#include "auto_player.hpp"
#include "census_trace.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/trace/trace.hpp"
#include "engine/platform/window/window.hpp"
#include "engine/ui/interface.hpp"
#include "frame_clocks.hpp"
#include "headless_loop.hpp"
#include "recorder.hpp"
#include "script.hpp"
#include "script_player.hpp"
#include "session.hpp"
#include "store_json.hpp"
#include "temporary_profile.hpp"
#include "window_loop.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fmt/format.h>
#include <unistd.h>
#include <variant>

namespace app {

namespace {

void Say(const std::string& line) {
    std::fprintf(stderr, "suitup: %s\n", line.c_str());
}

// Why the file cannot be written (created or replaced) now; empty when it can.
std::string UnwritableFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return "it is a folder";
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (!std::filesystem::is_directory(folder, ec))
        return fmt::format("there is no folder '{}'", folder.string());
    const bool exists = std::filesystem::exists(file, ec);
    if (::access(exists ? file.c_str() : folder.c_str(), exists ? W_OK : W_OK | X_OK) != 0)
        return std::strerror(errno);
    return {};
}

// The default spelling of the simulated network, as --ads takes it.
constexpr const char* kDefaultAdsSpec = "fill=always,video=3,outcome=watch";

// A script's setup lines become the run's options; one also given on the command line is
// refused rather than silently overridden. An error message, or empty.
std::string ApplyScriptSetup(const Script& script, RunOptions& options) {
    using Kind = ScriptLine::Kind;
    const auto where = [&](const ScriptLine& line) {
        return fmt::format("{}:{}", script.source, line.number);
    };
    if (const ScriptLine* seed = script.Setup(Kind::Seed)) {
        if (options.seedGiven && options.seed != seed->seed)
            return fmt::format("--seed {}: the script sets the seed to {} ({})", options.seed,
                               seed->seed, where(*seed));
        options.seed = seed->seed;
    }
    if (const ScriptLine* ads = script.Setup(Kind::Ads)) {
        if (options.adsSpec && *options.adsSpec != ads->name)
            return fmt::format("--ads {}: the script sets the ad network to {} ({})",
                               *options.adsSpec, ads->name, where(*ads));
        options.ads = *engine::ParseAdNetworkSettings(ads->name).settings;
        options.adsSpec = ads->name;
    }
    if (const ScriptLine* dt = script.Setup(Kind::Dt); dt && options.dt)
        return fmt::format("--dt: the script sets each frame's duration ({})", where(*dt));
    return {};
}

} // namespace

int RunGame(const RunOptions& given) {
    RunOptions options = given;

    std::optional<Script> script;
    if (options.script) {
        auto parsed = LoadScript(*options.script);
        if (!parsed.script) {
            Say(parsed.error);
            return 2;
        }
        script = std::move(parsed.script);
        if (const auto why = ApplyScriptSetup(*script, options); !why.empty()) {
            Say(why);
            return 2;
        }
    }
    const ScriptLine* startStore = script ? script->Setup(ScriptLine::Kind::Prefs) : nullptr;

    // Refused before the run starts, not after it when the picture is taken.
    if (options.screenshot)
        if (const auto why = UnwritableFile(*options.screenshot); !why.empty()) {
            Say(fmt::format("--screenshot: cannot write '{}': {}", options.screenshot->string(),
                            why));
            return 1;
        }

    std::unique_ptr<Recorder> recorder;
    if (options.record) {
        auto made = Recorder::Create(*options.record);
        if (auto* error = std::get_if<std::string>(&made)) {
            Say(*error);
            return 1;
        }
        recorder = std::move(std::get<std::unique_ptr<Recorder>>(made));
    }

    // A replay starts from the store its recording began with, in a profile folder of its own
    // unless one is given; the player's own profile is never touched by someone else's file.
    TemporaryProfile replayProfile;
    const bool profileGiven = options.profile.has_value();
    if (startStore && !profileGiven) {
        std::string error;
        options.profile = replayProfile.Make("suitup-replay", error);
        if (!error.empty()) {
            Say(fmt::format("the replay: {}", error));
            return 1;
        }
    }

    std::unique_ptr<engine::platform::Window> window;
    if (!options.headless) {
        window = engine::platform::Window::Open();
        if (!window) {
            Say("no display: running headless");
            if (!options.frames && !script && !options.autoplay) options.autoplay = 1;
        }
    }
    if (!window && !options.frames && !script && !options.autoplay) {
        Say("a headless run needs --frames N, --script FILE or --autoplay N to know when to stop");
        return 2;
    }

    SessionHooks hooks;
    ScriptedClock* scriptedClock = nullptr;
    engine::ui::Interface* screen = nullptr; // the session's, once it is made
    hooks.clock = [&](std::unique_ptr<engine::FrameClock> clock) {
        if (script && script->SetsFrameTime()) {
            auto scripted = std::make_unique<ScriptedClock>(std::move(clock));
            scriptedClock = scripted.get();
            clock = std::move(scripted);
        }
        if (recorder)
            // Each step is written as its frame begins, with the screen it is drawn for.
            clock = std::make_unique<NotingClock>(std::move(clock), [&](double seconds) {
                recorder->Frame(seconds, screen ? screen->screenSize() : engine::Vec2{0.0f});
            });
        return clock;
    };
    hooks.store = [&](engine::Preferences& prefs) -> std::string {
        if (startStore) {
            if (profileGiven && !prefs.Keys().empty())
                return fmt::format("--profile: '{}' already holds a store; the script starts from "
                                   "its own ({}:{}): give an empty folder, or no --profile",
                                   options.profile->string(), script->source, startStore->number);
            if (!WriteStore(ParseStoreJson(startStore->name).store, prefs))
                return "the script's store could not be written to the profile";
        }
        if (recorder)
            recorder->Begin({options.seed, options.adsSpec.value_or(kDefaultAdsSpec),
                             DumpStore(StoreToJson(prefs))});
        return {};
    };

    auto made = Session::Create(options, window != nullptr, hooks);
    if (auto* error = std::get_if<std::string>(&made)) {
        Say(*error);
        return 1;
    }
    Session& session = *std::get<std::unique_ptr<Session>>(made);
    // Only a window has a player to hear and feel it; a headless run never opens a device (the
    // window loop opens them once its first frame is shown).
    screen = &session.ui();

    std::optional<ScriptPlayer> player;
    if (script)
        player.emplace(session.runtime(), session.ui(), std::move(*script), scriptedClock,
                       recorder.get());
    std::optional<AutoPlayer> autoplay;
    if (options.autoplay) {
        AutoPlaySettings settings;
        settings.levels = *options.autoplay;
        settings.takeVideo = options.takeVideo;
        if (::isatty(STDERR_FILENO)) settings.progress = stderr;
        autoplay.emplace(session.runtime(), session.ui(), settings, recorder.get());
    }
    std::optional<CensusTrace> census;
    if (options.census) census.emplace(session.runtime());
    // Only those that read the trace listen: a listener makes every record be built.
    if ((player && player->UsesTrace()) || autoplay || census)
        session.trace().SetListener([&](const engine::Trace::Record& r) {
            if (player && player->UsesTrace()) player->OnTrace(r);
            if (autoplay) autoplay->OnTrace(r);
            if (census) census->OnTrace(r);
        });
    RunControl control(session, player, options.frames, &autoplay, census ? &*census : nullptr);

    const int status =
        window ? RunWindowLoop(session, *window, control, options.screenshot, recorder.get())
               : RunHeadlessLoop(session, control, options.screenshot);
    if (std::string error; recorder && !recorder->End(error)) {
        Say(error);
        return 1;
    }
    if (control.failed()) {
        Say(control.error());
        return 1;
    }
    return status;
}

} // namespace app
