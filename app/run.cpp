#include "run.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/devices/devices.hpp"
#include "engine/platform/trace/trace.hpp"
#include "engine/platform/window/window.hpp"
#include "headless_loop.hpp"
#include "script.hpp"
#include "script_player.hpp"
#include "session.hpp"
#include "window_loop.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fmt/format.h>
#include <unistd.h>
#include <variant>

namespace app {

namespace {

// Autoplay needs the run phase to play a level; until the game has one the run only starts up.
constexpr std::int64_t kAutoplayStartupFrames = 120;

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
    }

    // Refused before the run starts, not after it when the picture is taken.
    if (options.screenshot)
        if (const auto why = UnwritableFile(*options.screenshot); !why.empty()) {
            Say(fmt::format("--screenshot: cannot write '{}': {}", options.screenshot->string(),
                            why));
            return 1;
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
    if (options.autoplay) {
        Say(fmt::format(
            "--autoplay {}: the built-in player plays levels once the game has its run phase; this "
            "build has none yet, so the game only starts up and no level is played",
            *options.autoplay));
        if (!options.frames && !script) options.frames = kAutoplayStartupFrames;
    }

    auto made = Session::Create(options, window != nullptr);
    if (auto* error = std::get_if<std::string>(&made)) {
        Say(*error);
        return 1;
    }
    Session& session = *std::get<std::unique_ptr<Session>>(made);
    // Only a window has a player to hear and feel it; a headless run never opens a device.
    if (window) engine::platform::OpenDevices(session.services());

    std::optional<ScriptPlayer> player;
    if (script) {
        player.emplace(session.runtime(), session.ui(), std::move(*script));
        if (player->UsesTrace())
            session.trace().SetListener(
                [&player](const engine::Trace::Record& r) { player->OnTrace(r); });
    }
    RunControl control(session, player, options.frames);

    const int status = window ? RunWindowLoop(session, *window, control, options.screenshot)
                              : RunHeadlessLoop(session, control, options.screenshot);
    if (control.failed()) {
        Say(control.error());
        return 1;
    }
    return status;
}

} // namespace app
