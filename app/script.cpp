/*
 * Turns script text into a list of checked lines, stopping at the first error. LoadScript reads
 * the file and hands its text to ParseScript, which cuts it into lines, drops comments and passes
 * the words to ParseLine. ParseLine takes off the frame stamp, and ParseCommand checks the
 * arguments through a LineParser. One ParseState lives for the whole text, so a line can be judged
 * by those before it. Errors travel as strings, empty meaning success, and ParseScript adds the
 * source and line number.
 */
#include "script.hpp"

#include "engine/platform/services/ad_network_settings.hpp"
#include "numbers.hpp"
#include "store_json.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <span>
#include <sstream>

namespace app {

namespace {

// Any ASCII white space parts words: a carriage return left before a comment by an editor
// must not end up inside a button's name.
constexpr std::string_view kSpace = " \t\r\v\f";

// The words are views into `line`, so they are valid only as long as the text behind it. Both
// searches clamp "not found" to the line's size, which ends the loop.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        i = std::min(line.find_first_not_of(kSpace, i), line.size());
        const std::size_t start = i;
        i = std::min(line.find_first_of(kSpace, i), line.size());
        // After trailing white space `start` is already the line's end, and no empty word is
        // added.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// White space inside the text is kept; a text of nothing but white space gives an empty string.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    return std::string(text.substr(first, last - first + 1));
}

std::optional<double> Number(std::string_view text) {
    return ParseDecimal(text).value;
}

// A recorded frame may be long (a stall); an hour is past any the clock lets count.
constexpr double kMostFrameSeconds = 3600.0;

// Checks one command's arguments and stores them in `out`. A check that fails sets `error` and
// returns false, so checks chain with `&&` and the first failure keeps its message. Word 0 is the
// command and arguments start at index 1. The number of words must be checked first, because the
// other methods index `words` without looking at its size.
struct LineParser {
    ScriptLine& out;
    std::span<const std::string_view> words; // the command and its arguments, stamp left out
    std::string error;

    bool Count(std::size_t low, std::size_t high, const char* usage) {
        const std::size_t args = words.size() - 1;
        if (args >= low && args <= high) return true;
        error = fmt::format("expected '{}'", usage);
        return false;
    }
    // On a stamped line (a recording) a position may lie off the screen: a drag that left the
    // window goes on reporting where the pointer is.
    bool Fraction(std::size_t index, double& into) {
        const auto v = Number(words[index]);
        const bool onScreen = v && *v >= 0.0 && *v <= 1.0;
        // 1.2 is refused on a plain line but accepted on one stamped @40. Text that is not a
        // number is refused on both.
        if (!v || (!onScreen && !out.atFrame)) {
            error = fmt::format("'{}' is not a screen fraction from 0 to 1", words[index]);
            return false;
        }
        into = *v;
        return true;
    }
    bool Position(std::size_t first) {
        out.hasPosition = true;
        return Fraction(first, out.at.x) && Fraction(first + 1, out.at.y);
    }
    bool Pointer(std::size_t index) {
        const auto id = ParseWhole<int>(words[index]);
        if (!id.value || *id.value < 0 || *id.value >= kMostScriptPointers) {
            error = fmt::format("'{}' is not a pointer from 0 to {}", words[index],
                                kMostScriptPointers - 1);
            return false;
        }
        out.pointer = *id.value;
        return true;
    }
    // A `most` of 0 means no upper limit. `dt` allows 0 and stops at an hour, so `dt 0` passes and
    // `dt 3601` is too large; `wait 0` is refused.
    bool Seconds(std::size_t index, bool allowZero, double most = 0.0) {
        const auto parsed = ParseDecimal(words[index]);
        // Tested first, so that a number too large to hold is reported as such and not as
        // something that is no number.
        if (parsed.tooLarge || (parsed.value && most > 0.0 && *parsed.value > most)) {
            error = fmt::format("'{}' is too large a number of seconds", words[index]);
            return false;
        }
        const auto v = parsed.value;
        if (!v || *v < 0.0 || (!allowZero && *v == 0.0)) {
            error = fmt::format("'{}' is not a number of seconds{}", words[index],
                                allowZero ? "" : " above 0");
            return false;
        }
        out.seconds = *v;
        return true;
    }
    bool Pixels(std::size_t index, float& into) {
        const auto v = Number(words[index]);
        if (!v || *v < 1.0 || *v > 100000.0) {
            error = fmt::format("'{}' is not a number of pixels from 1 to 100000", words[index]);
            return false;
        }
        into = static_cast<float>(*v);
        return true;
    }
};

// What the script knows of the pointers and the setup while it is read.
struct ParseState {
    std::set<int> held;               // pointers pressed
    bool pastSetup = false;           // a line other than seed, ads or prefs came
    std::set<ScriptLine::Kind> setup; // setup lines given
    // The latest stamp seen; lines without one leave it as it is.
    std::optional<std::int64_t> lastStamp;
};

bool IsSetup(ScriptLine::Kind kind) {
    return kind == ScriptLine::Kind::Seed || kind == ScriptLine::Kind::Ads ||
           kind == ScriptLine::Kind::Prefs;
}

// Parses one command (its words, the stamp left out) into `out`.
std::string ParseCommand(LineParser& p, ParseState& state) {
    using Kind = ScriptLine::Kind;
    ScriptLine& out = p.out;
    const auto& words = p.words;
    const std::string_view command = words[0];
    if (command == "frames") {
        out.kind = Kind::Frames;
        if (!p.Count(1, 1, "frames N")) return p.error;
        const auto n = ParseWhole<std::int64_t>(words[1]);
        // Told apart from text that is no number, so that the message can name the limit.
        if (n.tooLarge)
            return fmt::format("'{}' is too large a number of frames (at most {})", words[1],
                               std::numeric_limits<std::int64_t>::max());
        if (!n.value || *n.value < 1)
            return fmt::format("'{}' is not a whole number of frames above 0", words[1]);
        out.frames = *n.value;
    } else if (command == "wait") {
        out.kind = Kind::Wait;
        if (!p.Count(1, 1, "wait S") || !p.Seconds(1, false)) return p.error;
    } else if (command == "press" || command == "tap") {
        const bool press = command == "press";
        out.kind = press ? Kind::Press : Kind::Tap;
        // Four words mean a pointer was given. Count has already limited `tap` to three, so only
        // `press` can reach Pointer.
        if (!(press ? p.Count(2, 3, "press X Y [P]") : p.Count(2, 2, "tap X Y")) ||
            !p.Position(1) || (words.size() == 4 && !p.Pointer(3)))
            return p.error;
        // A tap needs its pointer free but does not join the held set, since it leaves nothing
        // pressed for later lines. `press 0.5 0.5` followed by `tap 0.5 0.5` is refused.
        if (state.held.contains(out.pointer))
            return fmt::format("{} while the pointer is already pressed (release it first)",
                               command);
        if (press) state.held.insert(out.pointer);
    } else if (command == "move") {
        out.kind = Kind::Move;
        if (!p.Count(2, 3, "move X Y [P]") || !p.Position(1) ||
            (words.size() == 4 && !p.Pointer(3)))
            return p.error;
        if (!state.held.contains(out.pointer))
            return "move with the pointer not pressed (press it first)";
    } else if (command == "release") {
        out.kind = Kind::Release;
        // Count can only express a range, but here 0, 2 or 3 arguments are right and 1 is not:
        // `release 0.5` has an X without a Y. That case never reaches Count, so the message is set
        // here for both.
        if (words.size() == 2 || !p.Count(0, 3, "release [X Y [P]]")) {
            p.error = "expected 'release [X Y [P]]'";
            return p.error;
        }
        if (words.size() >= 3 && !p.Position(1)) return p.error;
        if (words.size() == 4 && !p.Pointer(3)) return p.error;
        // erase returns how many entries it removed: 0 means the pointer was not held, so one call
        // both checks and updates the set.
        if (!state.held.erase(out.pointer)) return "release with the pointer not pressed";
    } else if (command == "click") {
        out.kind = Kind::Click;
        if (!p.Count(1, 1, "click NAME")) return p.error;
        out.name = words[1];
    } else if (command == "until") {
        out.kind = Kind::Until;
        if (!p.Count(1, 2, "until NAME [S]")) return p.error;
        out.name = words[1];
        // Set first; a time given on the line then replaces it.
        out.seconds = kDefaultUntilSeconds;
        if (words.size() == 3 && !p.Seconds(2, false)) return p.error;
    } else if (command == "dt") {
        out.kind = Kind::Dt;
        if (!p.Count(1, 1, "dt S") || !p.Seconds(1, true, kMostFrameSeconds)) return p.error;
    } else if (command == "screen") {
        out.kind = Kind::Screen;
        if (!p.Count(2, 2, "screen W H") || !p.Pixels(1, out.size.x) || !p.Pixels(2, out.size.y))
            return p.error;
    } else if (command == "seed") {
        out.kind = Kind::Seed;
        if (!p.Count(1, 1, "seed N")) return p.error;
        const auto seed = ParseWhole<std::uint64_t>(words[1]);
        if (!seed.value) return fmt::format("'{}' is not a whole number from 0", words[1]);
        out.seed = *seed.value;
    } else if (command == "ads") {
        out.kind = Kind::Ads;
        if (!p.Count(1, 1, "ads SPEC")) return p.error;
        // Parsed here to refuse a bad spec with its line number, but only the text is kept.
        // ApplyScriptSetup parses it again and uses the settings without a check, so it relies on
        // this refusal.
        const auto parsed = engine::ParseAdNetworkSettings(words[1]);
        if (!parsed.settings) return parsed.error;
        out.name = words[1];
    } else if (command == "prefs") {
        out.kind = Kind::Prefs;
        if (words.size() < 2) return "expected 'prefs JSON'"; // the JSON is the rest of the line
    } else if (command == "quit") {
        out.kind = Kind::Quit;
        if (!p.Count(0, 0, "quit")) return p.error;
    } else {
        return fmt::format("unknown command '{}' (expected frames, wait, press, move, release, "
                           "tap, click, until, dt, screen, quit, or seed, ads, prefs first)",
                           command);
    }
    // Placed after the branches because it needs `out.kind`, which each command sets. `seed 7`
    // then `frames 10` passes; the other way round is refused.
    if (IsSetup(out.kind)) {
        if (out.atFrame)
            return fmt::format("{} is set before the run: it takes no frame stamp", command);
        if (state.pastSetup)
            return fmt::format("{} sets up the run: it comes before every other line", command);
        // insert reports false in `second` when the kind is already in the set.
        if (!state.setup.insert(out.kind).second) return fmt::format("{} given twice", command);
    } else {
        // Blank and comment lines never get here, so they may stand before the setup lines.
        state.pastSetup = true;
    }
    return {};
}

// Parses one non-empty line: an optional `@F` stamp, then the command.
std::string ParseLine(std::string_view code, const std::vector<std::string_view>& words,
                      ParseState& state, ScriptLine& out) {
    // A view over `words`, so dropping the stamp below copies nothing.
    std::span<const std::string_view> command(words);
    if (command.front().starts_with('@')) {
        const std::string_view stamp = command.front().substr(1);
        const auto frame = ParseWhole<std::int64_t>(stamp);
        if (!frame.value || *frame.value < 0)
            return fmt::format("'{}' is not a frame stamp (@ and a whole number from 0)",
                               command.front());
        // Equal stamps are allowed, since several inputs can precede one frame: two lines at @5
        // pass, but @4 after @5 is refused.
        if (state.lastStamp && *frame.value < *state.lastStamp)
            return fmt::format("frame {} comes after frame {}: stamps never go back", *frame.value,
                               *state.lastStamp);
        out.atFrame = state.lastStamp = *frame.value;
        command = command.subspan(1);
        if (command.empty()) return "a frame stamp needs a command after it";
    }
    LineParser p{out, command, {}};
    auto error = ParseCommand(p, state);
    // Runs only once ParseCommand has accepted the line, which rules out a stamp. The first
    // "prefs" in `code` is therefore the command itself, and the 5 skips its letters: `prefs {"a":
    // 1}` leaves `{"a": 1}`.
    if (error.empty() && out.kind == ScriptLine::Kind::Prefs) {
        // The JSON is the rest of the line, spaces and all.
        const auto start = code.find("prefs") + 5;
        const auto parsed = ParseStoreJson(Trim(code.substr(start)));
        if (!parsed.error.empty()) return "the store is " + parsed.error;
        // The text is kept, not the parsed store; RunGame parses it again when it fills the
        // profile.
        out.name = Trim(code.substr(start));
    }
    return error;
}

} // namespace

// Gives the first line of that kind, or null when there is none. Seed, ads and prefs occur at most
// once in a parsed script, but `dt` may occur many times. The pointer leads into `lines` and must
// not be used once that list changes or is gone.
const ScriptLine* Script::Setup(ScriptLine::Kind kind) const {
    for (const auto& line : lines)
        if (line.kind == kind) return &line;
    return nullptr;
}

// One `dt` line anywhere in the script is enough, stamped or not.
bool Script::SetsFrameTime() const {
    return Setup(ScriptLine::Kind::Dt) != nullptr;
}

ScriptParse ParseScript(std::string_view text, std::string source) {
    Script script;
    script.source = std::move(source);
    ParseState state;
    int number = 0;
    std::size_t pos = 0;
    // `pos` may equal the size: that is the empty line after a final newline, or an empty text.
    // substr accepts that position, but none beyond it.
    while (pos <= text.size()) {
        // Without a newline at the end, the last line runs to the end of the text.
        const std::size_t eol = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A `prefs` line's JSON may hold '#' inside its strings: only the JSON ends it.
        const auto all = Words(line);
        const bool prefs = !all.empty() && all.front() == "prefs";
        // `tap 0.5 0.5 # start` is cut before the '#'; with no '#' the whole line stays.
        const std::string_view code = prefs ? line : line.substr(0, line.find('#'));
        const auto words = Words(code);
        if (words.empty()) {
            if (eol == text.size()) break;
            continue;
        }
        ScriptLine out;
        out.number = number;
        out.text = Trim(code);
        // One bad line fails the whole script: the lines parsed before it are dropped, so a caller
        // never gets part of a script.
        if (auto error = ParseLine(code, words, state, out); !error.empty())
            return {std::nullopt,
                    fmt::format("{}:{}: '{}': {}", script.source, number, out.text, error)};
        script.lines.push_back(std::move(out));
        if (eol == text.size()) break;
    }
    return {std::move(script), {}};
}

ScriptParse LoadScript(const std::filesystem::path& file) {
    std::error_code ec;
    // Tested by itself because on Linux opening a folder for reading can succeed, and the trouble
    // would show only later.
    if (std::filesystem::is_directory(file, ec))
        return {std::nullopt,
                fmt::format("--script: '{}' is a folder, not a script file", file.string())};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, fmt::format("--script: cannot read '{}'", file.string())};
    std::ostringstream text;
    // An empty file copies nothing and marks only `text` as failed, which is not tested: it gives
    // a script without lines, not an error.
    text << in.rdbuf();
    if (in.bad()) return {std::nullopt, fmt::format("--script: cannot read '{}'", file.string())};
    return ParseScript(text.str(), file.string());
}

} // namespace app
