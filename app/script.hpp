#pragma once
// Scripted input: one command a line, `#` starts a comment.
//   frames N        run N frames                    wait S      run S seconds of game time
//   press X Y       press the pointer               move X Y    drag the held pointer
//   release         lift the pointer                tap X Y     press, a frame, release, a frame
//   click NAME      click the interface button of the object NAME (or Parent/Child)
//   until NAME [S]  run until a trace event record named NAME (fail after S s, default 60),
//                   counting records written since the one the previous `until` took
//   quit            end the run
// X and Y are fractions of the screen (0..1), x to the right, y upwards.

#include "engine/core/math.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ScriptLine {
    enum class Kind { Frames, Wait, Press, Move, Release, Tap, Click, Until, Quit };

    int number = 0; // 1-based line in the file
    Kind kind = Kind::Quit;
    std::int64_t frames = 0; // Frames
    double seconds = 0.0;    // Wait; Until's limit
    engine::Vec2 at{};       // Press, Move, Tap: screen fractions
    std::string name;        // Click, Until
    std::string text;        // the line as written, for messages
};

inline constexpr double kDefaultUntilSeconds = 60.0;

struct Script {
    std::string source; // the file name, for messages
    std::vector<ScriptLine> lines;
};

struct ScriptParse {
    std::optional<Script> script;
    std::string error; // "FILE:LINE: 'text': what is wrong" when there is no script
};

// Refuses unknown commands, wrong argument counts, numbers out of range, and pointer lines that
// cannot happen (move or release with nothing pressed, press or tap while pressed).
ScriptParse ParseScript(std::string_view text, std::string source);
ScriptParse LoadScript(const std::filesystem::path& file);

} // namespace app
