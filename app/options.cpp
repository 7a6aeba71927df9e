/*
 * Turns the program's arguments into one CommandLine value. The first word selects prefs, help or
 * levels, and anything else is read as options of a game run. One Cursor walks the arguments and
 * remembers the options seen, while ApplyRunOption converts and stores a single run option.
 * Problems travel upward as message strings or CommandLineError values, and the first one found
 * ends the parse. Rules that involve two options wait until the loop is over, so the order in
 * which they were typed doesn't matter.
 */
#include "options.hpp"

#include "engine/platform/services/web_url.hpp"
#include "numbers.hpp"

#include <cctype>
#include <fmt/format.h>
#include <limits>
#include <set>

namespace app {

namespace {

// "--frames '99999999999999999999': too large (at most 9223372036854775807)".
template <class T> std::string TooLarge(std::string_view option, std::string_view text, T most) {
    // The limit is a template parameter so that it can be a number or a text with its unit: --dt
    // passes "1 s" and gets "--dt '2': too large (at most 1 s)".
    return fmt::format("{} '{}': too large (at most {})", option, text, most);
}

// Only .png is written; the file must be one the program can create or replace.
std::string ScreenshotProblem(const std::filesystem::path& file) {
    // The extension includes its dot and is lowered before the test, so shot.PNG passes. An empty
    // text or a bare ".png" has no extension and is refused, which is why --screenshot needs no
    // emptiness check of its own.
    std::string extension = file.extension().string();
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF, which a plain char can hold for non-ASCII bytes.
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension != ".png")
        return fmt::format("--screenshot '{}': only PNG files (.png) are written", file.string());
    return {};
}

// Walks the arguments, handing out each option's value and refusing repeats.
class Cursor {
  public:
    // Only a view is kept, so the caller's argument array must outlive the cursor.
    explicit Cursor(std::span<const std::string_view> args) : args_(args) {}
    bool Done() const { return index_ >= args_.size(); }
    // There is no bounds check here; callers must have seen Done() return false first.
    std::string_view Next() { return args_[index_++]; }
    // The value after `option`, or an error when it is missing.
    std::variant<std::string_view, CommandLineError> Value(std::string_view option) {
        // A following option is not swallowed as the value: "--profile --seed 5" gives "--profile
        // needs a value". A single dash does pass, so "--frames -5" reaches the number check and
        // gets its more exact message. An empty argument also counts as a value, leaving the
        // caller to refuse it where it makes no sense.
        if (Done() || args_[index_].starts_with("--"))
            return CommandLineError{fmt::format("{} needs a value", option)};
        return Next();
    }
    // False the second time an option is seen.
    bool First(std::string_view option) { return seen_.insert(std::string(option)).second; }
    // Knows only what went through First, so it is useful once the loop has registered the
    // options.
    bool Given(std::string_view option) const { return seen_.contains(std::string(option)); }

  private:
    std::span<const std::string_view> args_;
    std::size_t index_ = 0;
    std::set<std::string> seen_;
};

// Expects the word "prefs" to be consumed already. With no action option the result keeps its
// default, Print, whether or not a profile was named.
CommandLine ParsePrefs(Cursor& c) {
    PrefsOptions o;
    bool actionGiven = false;
    while (!c.Done()) {
        const std::string_view arg = c.Next();
        if (arg == "--help" || arg == "-h") return HelpRequest{HelpRequest::Topic::Prefs};
        // Repeats are caught before the check for competing actions, so "--get a --get b" is
        // reported as given twice, and "--get a --reset" as two actions at a time.
        if (!c.First(arg)) return CommandLineError{fmt::format("prefs: {} given twice", arg)};
        const bool isAction = arg == "--get" || arg == "--set" || arg == "--reset";
        if (isAction && actionGiven)
            return CommandLineError{
                fmt::format("prefs: {}: only one of --get, --set and --reset at a time", arg)};
        actionGiven = actionGiven || isAction;
        // The only prefs option without a value, so it must leave the loop body before Value would
        // take the next argument.
        if (arg == "--reset") {
            o.action = PrefsOptions::Action::Reset;
            continue;
        }
        if (arg != "--profile" && arg != "--get" && arg != "--set")
            return CommandLineError{fmt::format("prefs: unknown argument '{}'", arg)};
        auto value = c.Value(arg);
        // Value names just the option, so the prefix is added here: "prefs: --get needs a value".
        if (auto* error = std::get_if<CommandLineError>(&value))
            return CommandLineError{"prefs: " + error->message};
        const std::string_view text = std::get<std::string_view>(value);
        if (arg == "--profile") {
            if (text.empty()) return CommandLineError{"prefs: --profile: the folder name is empty"};
            o.profile = std::filesystem::path(text);
        } else if (arg == "--get") {
            o.action = PrefsOptions::Action::Get;
            o.key = text;
        } else {
            // Splits at the first '=', so the value may contain more of them: "a=b=c" stores key
            // "a" and value "b=c". "a=" sets an empty value, while "=x" and "a" are refused.
            const auto eq = text.find('=');
            if (eq == std::string_view::npos || eq == 0)
                return CommandLineError{fmt::format("prefs: --set '{}': expected KEY=VALUE", text)};
            o.action = PrefsOptions::Action::Set;
            o.key = text.substr(0, eq);
            o.value = text.substr(eq + 1);
        }
    }
    return o;
}

// One option of a run with its value; an error message, or empty.
std::string ApplyRunOption(std::string_view arg, std::string_view text, RunOptions& o) {
    // Each branch tests the text before storing it, so a refused value leaves its field in o
    // unchanged. The messages name the option themselves because the caller passes them on as they
    // are.
    if (arg == "--profile") {
        if (text.empty()) return "--profile: the folder name is empty";
        o.profile = std::filesystem::path(text);
    } else if (arg == "--seed") {
        // An unsigned parse accepts no minus sign, so "-1" gets the "expected a whole number"
        // message, while 18446744073709551616, one above the limit, gets "too large".
        const auto seed = ParseWhole<std::uint64_t>(text);
        if (seed.tooLarge) return TooLarge(arg, text, std::numeric_limits<std::uint64_t>::max());
        if (!seed.value) return fmt::format("--seed '{}': expected a whole number from 0", text);
        o.seed = *seed.value;
        // Lets later code tell an explicit "--seed 0" from no seed, since both leave the number at
        // 0.
        o.seedGiven = true;
    } else if (arg == "--dt") {
        const auto dt = ParseDecimal(text);
        // Two cases share this message: "1e999", which no double holds, and "2", which parses but
        // exceeds one second. Exactly 1 is accepted.
        if (dt.tooLarge || (dt.value && *dt.value > 1.0)) return TooLarge(arg, text, "1 s");
        if (!dt.value || *dt.value <= 0.0)
            return fmt::format("--dt '{}': expected seconds above 0, at most 1", text);
        o.dt = *dt.value;
    } else if (arg == "--frames") {
        const auto frames = ParseWhole<std::int64_t>(text);
        if (frames.tooLarge) return TooLarge(arg, text, std::numeric_limits<std::int64_t>::max());
        // Zero and negative numbers end here, even "-99999999999999999999": ParseWhole doesn't
        // call numbers below the range too large.
        if (!frames.value || *frames.value < 1)
            return fmt::format("--frames '{}': expected a whole number above 0", text);
        o.frames = *frames.value;
    } else if (arg == "--script") {
        o.script = std::filesystem::path(text);
    } else if (arg == "--record") {
        if (text.empty()) return "--record: the file name is empty";
        o.record = std::filesystem::path(text);
    } else if (arg == "--trace") {
        if (text.empty()) return "--trace: the file name is empty";
        o.trace = std::filesystem::path(text);
    } else if (arg == "--screenshot") {
        if (auto problem = ScreenshotProblem(std::filesystem::path(text)); !problem.empty())
            return problem;
        o.screenshot = std::filesystem::path(text);
    } else if (arg == "--ads") {
        auto parsed = engine::ParseAdNetworkSettings(text);
        // The parser's own explanation is quoted after the option and its text, so a bad SPEC is
        // described by the code that read it.
        if (!parsed.settings) return fmt::format("--ads '{}': {}", text, parsed.error);
        o.ads = *parsed.settings;
        o.adsSpec = std::string(text);
    } else if (arg == "--time-server") {
        // The parsed address is used only as a test of its form; the text is stored as typed.
        if (!engine::ParseWebUrl(text))
            return fmt::format("--time-server '{}': expected an http:// or https:// address", text);
        o.timeServer = std::string(text);
    } else if (arg == "--autoplay") {
        const auto levels = ParseWhole<int>(text);
        if (levels.tooLarge) return TooLarge(arg, text, std::numeric_limits<int>::max());
        if (!levels.value || *levels.value < 1)
            return fmt::format("--autoplay '{}': expected a number of levels above 0", text);
        o.autoplay = *levels.value;
    } else if (arg == "--video") {
        if (text != "take" && text != "skip")
            return fmt::format("--video '{}': expected take or skip", text);
        o.takeVideo = text == "take";
    } else {
        // Reached only if withValue in ParseCommandLine lists an option that has no branch above.
        return fmt::format("unknown argument '{}'", arg);
    }
    return {};
}

} // namespace

// An empty argument list gives a default RunOptions, the plain game. The Done() tests before
// args.front() are needed because front() on an empty span is undefined.
CommandLine ParseCommandLine(std::span<const std::string_view> args) {
    Cursor c(args);
    if (!c.Done() && args.front() == "prefs") {
        c.Next();
        return ParsePrefs(c);
    }
    if (!c.Done() && args.front() == "help") {
        // Help takes no further words; the first extra one is named in the error.
        if (args.size() > 1)
            return CommandLineError{fmt::format("help: unknown argument '{}'", args[1])};
        return HelpRequest{};
    }
    if (!c.Done() && args.front() == "levels") {
        c.Next();
        if (c.Done()) return CommandLineError{"levels: expected --check, --validate or --map DIR"};
        const std::string_view arg = c.Next();
        if (arg == "--help" || arg == "-h") return HelpRequest{HelpRequest::Topic::Levels};
        LevelsOptions levels;
        if (arg == "--map") {
            // The prefix is passed as part of the option's name so that the message reads "levels:
            // --map needs a value".
            auto value = c.Value("levels: --map");
            if (auto* error = std::get_if<CommandLineError>(&value)) return *error;
            const std::string_view folder = std::get<std::string_view>(value);
            if (folder.empty()) return CommandLineError{"levels: --map: the folder name is empty"};
            levels.mapFolder = std::filesystem::path(folder);
        } else if (arg == "--validate") {
            levels.validate = true;
        } else if (arg != "--check") {
            return CommandLineError{fmt::format("levels: unknown argument '{}'", arg)};
        }
        // One action per call: "levels --check --validate" fails with "levels: unknown argument
        // '--validate'".
        if (!c.Done())
            return CommandLineError{fmt::format("levels: unknown argument '{}'", c.Next())};
        return levels;
    }
    RunOptions o;
    while (!c.Done()) {
        const std::string_view arg = c.Next();
        // Help wins only over what follows it: "--help --seed x" prints the usage, but "--seed x
        // --help" stops at the bad seed first.
        if (arg == "--help" || arg == "-h") return HelpRequest{};
        if (!arg.starts_with("--"))
            return CommandLineError{fmt::format("unknown argument '{}'", arg)};
        // An unknown option is rejected further down on its first appearance, so this message is
        // seen only for options that exist.
        if (!c.First(arg)) return CommandLineError{fmt::format("{} given twice", arg)};
        if (arg == "--headless") {
            o.headless = true;
            continue;
        }
        if (arg == "--census") {
            o.census = true;
            continue;
        }
        // A new option with a value needs an entry here as well as a branch in ApplyRunOption.
        // Checking the name before the value makes a mistyped last option come out as unknown, not
        // as lacking a value. The set is built once, and its views point at string literals, which
        // last as long as the program.
        static const std::set<std::string_view> withValue = {
            "--profile",    "--seed", "--dt",       "--frames",      "--script", "--trace",
            "--screenshot", "--ads",  "--autoplay", "--time-server", "--record", "--video"};
        if (!withValue.contains(arg))
            return CommandLineError{fmt::format("unknown argument '{}'", arg)};
        auto value = c.Value(arg);
        if (auto* error = std::get_if<CommandLineError>(&value)) return *error;
        if (auto error = ApplyRunOption(arg, std::get<std::string_view>(value), o); !error.empty())
            return CommandLineError{std::move(error)};
    }
    // Tests whether both were given, not their values; an accepted --autoplay is at least 1.
    if (o.autoplay && o.script)
        return CommandLineError{"--autoplay and --script: the built-in player and a script "
                                "cannot both play"};
    // Given is needed because takeVideo is true by default, so the field alone can't show that
    // "--video take" was typed.
    if (c.Given("--video") && !o.autoplay)
        return CommandLineError{"--video: only the built-in player (--autoplay N) takes it"};
    if (o.census && !o.trace)
        return CommandLineError{"--census: its records go to the trace: give --trace FILE"};
    return o;
}

// The returned views point at string literals, so callers may keep them. The texts are written by
// hand: an option added to or changed in the parser has to be updated here too, and the prefs and
// levels synopses also appear in the general text at the end.
std::string_view Usage(HelpRequest::Topic topic) {
    if (topic == HelpRequest::Topic::Prefs)
        return R"(usage: suitup prefs [--profile DIR] [--get KEY | --set KEY=VALUE | --reset]
  With no action, prints every key of the profile's preference store as one JSON object
  (ints as numbers, strings as strings, keys in byte order). Reading changes nothing: a
  read-only profile can be read, and a damaged store is reported (status 1), not moved.
    --profile DIR      the profile folder (default: $XDG_DATA_HOME/suitup)
    --get KEY          prints the value alone; status 1 when there is no such key
    --set KEY=VALUE    writes one key; an int key takes only a whole number, a new key is an
                       int when VALUE is a whole number that fits in 32 bits, else a string
    --reset            removes every key and says how many
)";
    if (topic == HelpRequest::Topic::Levels)
        return R"(usage: suitup levels --check | --validate | --map DIR
  --check    reads every level file (NN.json) of the game, prints one line per file, named by
             the path read: "ok" with a summary, or the file's message naming the place in it
             and the problem, then a total. Status 0 when every file is good, 1 otherwise.
  --validate checks every level file as --check does, has the built-in player win it from a
             fresh profile, and launches its enemy with k 0.25, 0.30, ... 1 (a quarter to the
             whole costume): each must come to rest after entering a zone. One line per file
             ("ok" with the hero, parts, result and the zones reached, or what failed), then
             a total. Status 0 when every level passes, 1 otherwise.
  --map DIR  draws each level from above as DIR/NN.png (track, pieces, diamonds, gates,
             obstacles, finish, zones) and prints one line per file; status 1 when one fails.
)";
    return R"(usage:
  suitup                              window (or headless autoplay when no display is found)
  suitup --headless [options]         no window
    --profile DIR    preference storage folder (default: $XDG_DATA_HOME/suitup)
    --seed N         random seed          --dt S        fixed frame duration
    --frames N       stop after N frames  --screenshot FILE   PNG of the last frame (window)
    --script FILE    scripted input       --trace FILE  JSON-lines trace of what happened
    --record FILE    write what the player does as a script that replays it exactly
    --autoplay N     the built-in player plays N levels and prints a summary of each
    --video take|skip   whether it watches the win screen's video (default take)
    --ads SPEC       simulated ad network: fill=always|never|after:S, video=S, outcome=watch|skip
    --time-server URL   the web server the network-time log line asks (none: nothing is sent)
    --census         at each level start, a trace record of what the runtime holds (event
                     handlers, routines, tweens, objects, components) and resident memory
  suitup prefs [--profile DIR] [--get KEY | --set KEY=VALUE | --reset]
                                      print all keys as one JSON object, or read/write/clear
  suitup levels --check               read every level file and say what is wrong
  suitup levels --validate            check, win and launch the enemy of every level
  suitup levels --map DIR             draw every level from above as DIR/NN.png
  suitup help                         this text; prefs --help and levels --help say more
)";
}

} // namespace app
