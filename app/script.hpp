#pragma once
// Scripted input: one command a line, `#` starts a comment.
//   frames N        run N frames                    wait S      run S seconds of game time
//   press X Y [P]   press pointer P (default 0)     move X Y [P]  drag the held pointer
//   release [X Y [P]]  lift the pointer (where it is, or at X Y)
//   tap X Y         press, a frame, release, a frame
//   click NAME      click the interface button of the object NAME (or Parent/Child)
//   until NAME [S]  run until a trace event record named NAME (fail after S s, default 60),
//                   counting records written since the one the previous `until` took
//   dt S            every later frame lasts S seconds (recordings: each frame's own step)
//   screen W H      the screen is W x H pixels from now on
//   quit            end the run
// Any line may start with a frame stamp `@F`: it is carried out once F frames have run.
// A script may begin with the run's setup, before any other line (recordings write them):
//   seed N          the random seed         ads SPEC    the simulated ad network (as --ads)
//   prefs JSON      the profile's store at the start, as `suitup prefs` prints it
// X and Y are fractions of the screen (0..1), x to the right, y upwards; on a stamped line they
// may lie outside it (a recorded drag that left the window).

#include "engine/core/math.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ScriptLine {
    enum class Kind {
        Frames,
        Wait,
        Press,
        Move,
        Release,
        Tap,
        Click,
        Until,
        Quit,
        Dt,
        Screen,
        Seed,
        Ads,
        Prefs
    };

    int number = 0; // 1-based line in the file
    Kind kind = Kind::Quit;
    std::optional<std::int64_t> atFrame; // `@F`: once F frames have run
    std::int64_t frames = 0;             // Frames
    double seconds = 0.0;                // Wait; Until's limit; Dt
    // Press, Move, Tap, Release (when `hasPosition`): screen fractions, kept as doubles so a
    // recorded pixel position comes back exactly.
    glm::dvec2 at{};
    bool hasPosition = false;
    int pointer = 0;        // Press, Move, Release
    engine::Vec2 size{};    // Screen: pixels
    std::uint64_t seed = 0; // Seed
    std::string name;       // Click, Until; Ads: the spec; Prefs: the JSON text
    std::string text;       // the line as written, for messages
};

inline constexpr double kDefaultUntilSeconds = 60.0;
inline constexpr int kMostScriptPointers = 10; // pointer ids 0 .. 9

struct Script {
    std::string source; // the file name, for messages
    std::vector<ScriptLine> lines;

    // The setup line of this kind (Seed, Ads, Prefs), if the script has one.
    const ScriptLine* Setup(ScriptLine::Kind kind) const;
    // Whether a `dt` line sets frame durations.
    bool SetsFrameTime() const;
};

struct ScriptParse {
    std::optional<Script> script;
    std::string error; // "FILE:LINE: 'text': what is wrong" when there is no script
};

// Refuses unknown commands, wrong argument counts, numbers out of range, pointer lines that
// cannot happen (move or release of a pointer not pressed, press or tap while it is pressed),
// frame stamps that go back, and setup lines after other lines or given twice.
ScriptParse ParseScript(std::string_view text, std::string source);
ScriptParse LoadScript(const std::filesystem::path& file);

} // namespace app
