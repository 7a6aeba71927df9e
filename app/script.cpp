#include "script.hpp"

#include "numbers.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

namespace app {

namespace {

// Any ASCII white space parts words: a carriage return left before a comment by an editor
// must not end up inside a button's name.
constexpr std::string_view kSpace = " \t\r\v\f";

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        i = std::min(line.find_first_not_of(kSpace, i), line.size());
        const std::size_t start = i;
        i = std::min(line.find_first_of(kSpace, i), line.size());
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    return std::string(text.substr(first, last - first + 1));
}

std::optional<double> Number(std::string_view text) {
    return ParseDecimal(text).value;
}

struct LineParser {
    ScriptLine& out;
    const std::vector<std::string_view>& words;
    std::string error;

    bool Count(std::size_t low, std::size_t high, const char* usage) {
        const std::size_t args = words.size() - 1;
        if (args >= low && args <= high) return true;
        error = fmt::format("expected '{}'", usage);
        return false;
    }
    bool Fraction(std::size_t index, float& into) {
        const auto v = Number(words[index]);
        if (!v || *v < 0.0 || *v > 1.0) {
            error = fmt::format("'{}' is not a screen fraction from 0 to 1", words[index]);
            return false;
        }
        into = static_cast<float>(*v);
        return true;
    }
    bool Point(const char* usage) {
        return Count(2, 2, usage) && Fraction(1, out.at.x) && Fraction(2, out.at.y);
    }
    bool Seconds(std::size_t index, bool allowZero) {
        const auto parsed = ParseDecimal(words[index]);
        if (parsed.tooLarge) {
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
};

// Parses one non-empty line; `pressed` follows the pointer through the script.
std::string ParseLine(const std::vector<std::string_view>& words, bool& pressed, ScriptLine& out) {
    using Kind = ScriptLine::Kind;
    LineParser p{out, words, {}};
    const std::string_view command = words[0];
    if (command == "frames") {
        out.kind = Kind::Frames;
        if (!p.Count(1, 1, "frames N")) return p.error;
        const auto n = ParseWhole<std::int64_t>(words[1]);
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
        out.kind = command == "press" ? Kind::Press : Kind::Tap;
        if (!p.Point(command == "press" ? "press X Y" : "tap X Y")) return p.error;
        if (pressed)
            return fmt::format("{} while the pointer is already pressed (release it first)",
                               command);
        pressed = out.kind == Kind::Press;
    } else if (command == "move") {
        out.kind = Kind::Move;
        if (!p.Point("move X Y")) return p.error;
        if (!pressed) return "move with the pointer not pressed (press it first)";
    } else if (command == "release") {
        out.kind = Kind::Release;
        if (!p.Count(0, 0, "release")) return p.error;
        if (!pressed) return "release with the pointer not pressed";
        pressed = false;
    } else if (command == "click") {
        out.kind = Kind::Click;
        if (!p.Count(1, 1, "click NAME")) return p.error;
        out.name = words[1];
    } else if (command == "until") {
        out.kind = Kind::Until;
        if (!p.Count(1, 2, "until NAME [S]")) return p.error;
        out.name = words[1];
        out.seconds = kDefaultUntilSeconds;
        if (words.size() == 3 && !p.Seconds(2, false)) return p.error;
    } else if (command == "quit") {
        out.kind = Kind::Quit;
        if (!p.Count(0, 0, "quit")) return p.error;
    } else {
        return fmt::format(
            "unknown command '{}' (expected frames, wait, press, move, release, tap, click, until "
            "or quit)",
            command);
    }
    return {};
}

} // namespace

ScriptParse ParseScript(std::string_view text, std::string source) {
    Script script;
    script.source = std::move(source);
    bool pressed = false;
    int number = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t eol = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string_view code = line.substr(0, line.find('#'));
        const auto words = Words(code);
        if (words.empty()) {
            if (eol == text.size()) break;
            continue;
        }
        ScriptLine out;
        out.number = number;
        out.text = Trim(code);
        if (auto error = ParseLine(words, pressed, out); !error.empty())
            return {std::nullopt,
                    fmt::format("{}:{}: '{}': {}", script.source, number, out.text, error)};
        script.lines.push_back(std::move(out));
        if (eol == text.size()) break;
    }
    return {std::move(script), {}};
}

ScriptParse LoadScript(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        return {std::nullopt,
                fmt::format("--script: '{}' is a folder, not a script file", file.string())};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, fmt::format("--script: cannot read '{}'", file.string())};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return {std::nullopt, fmt::format("--script: cannot read '{}'", file.string())};
    return ParseScript(text.str(), file.string());
}

} // namespace app
