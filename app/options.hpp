#pragma once
// The command line: a game run (window or headless), the prefs tool or the level check. Parsing
// never exits or throws; a bad argument comes back as a message naming it.

#include "engine/platform/services/ad_network_settings.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace app {

struct RunOptions {
    bool headless = false;
    std::optional<std::filesystem::path> profile; // none: the default folder
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::optional<double> dt; // fixed frame duration; none: 1/60 s headless, real time in a window
    std::optional<std::int64_t> frames;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> trace;
    std::optional<std::filesystem::path> screenshot;
    engine::AdNetworkSettings ads;
    std::optional<std::string> adsSpec;          // --ads as given
    std::optional<std::filesystem::path> record; // what the player does, written as a script
    std::optional<int> autoplay;                 // levels for the built-in player
    bool takeVideo = true; // the built-in player watches the win screen's video (--video)
    std::optional<std::string> timeServer; // the network-time log line's server; none: no request
    bool census = false; // a census record in the trace at each level start (--census)
};

struct PrefsOptions {
    enum class Action { Print, Get, Set, Reset };
    std::optional<std::filesystem::path> profile;
    Action action = Action::Print;
    std::string key;
    std::string value; // Set only
};

// `suitup levels --check`: every level file read and checked; `--map DIR`: each drawn there;
// `--validate`: each checked, played and its enemy launched.
struct LevelsOptions {
    std::optional<std::filesystem::path> mapFolder;
    bool validate = false;
};

// `suitup --help` or `suitup help`, `suitup prefs --help`, `suitup levels --help`.
struct HelpRequest {
    enum class Topic { Game, Prefs, Levels };
    Topic topic = Topic::Game;
};

struct CommandLineError {
    std::string message;
};

using CommandLine =
    std::variant<RunOptions, PrefsOptions, LevelsOptions, HelpRequest, CommandLineError>;

// `args` without the program's name.
CommandLine ParseCommandLine(std::span<const std::string_view> args);

// The usage text of a topic, for --help.
std::string_view Usage(HelpRequest::Topic topic = HelpRequest::Topic::Game);

} // namespace app
