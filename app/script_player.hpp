#pragma once
// Plays a script into a running game, one frame at a time, the same way in a window and
// headless: pointer lines go to the interface's pointer router (queued for the next input
// stage), `click` presses a button through the router's own click, waits count frames or game
// time, and `until NAME` watches the trace for an event record. An `until` is satisfied by the
// first record NAME written after the record that satisfied the previous `until` (or since the
// script began), even while other lines ran: `tap` then `until OnGameStart` works. A stamped
// line (`@F`) waits until F frames have run; `dt` sets the scripted clock, `screen` the
// interface's screen size; the setup lines (seed, ads, prefs) were applied before the run.
// With a recorder, every pointer event and click it makes is written down as it is made.

#include "engine/core/pointer_event.hpp"
#include "engine/platform/trace/trace.hpp"
#include "script.hpp"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>

namespace engine {
class Runtime;
namespace ui {
class Interface;
}
} // namespace engine

namespace app {

class Recorder;
class ScriptedClock;

class ScriptPlayer {
  public:
    enum class State { Running, Finished, Failed };

    // `clock` is needed when the script sets frame durations (Script::SetsFrameTime).
    ScriptPlayer(engine::Runtime& runtime, engine::ui::Interface& ui, Script script,
                 ScriptedClock* clock = nullptr, Recorder* recorder = nullptr);

    // Before each frame: carries out the lines that take no time, up to one that does.
    // Finished once the last line is done or at `quit`; Failed with error() set.
    State BeforeFrame();
    // After each frame.
    void AfterFrame();
    // More lines, played after the ones before them (a script made as it is played). Lines
    // after a `quit` never run.
    void Append(std::vector<ScriptLine> lines);
    // Every trace record, for `until`.
    void OnTrace(const engine::Trace::Record& record);

    bool UsesTrace() const;
    const std::string& error() const { return error_; }

  private:
    // Runs one line; false when it failed.
    bool Start(const ScriptLine& line);
    // Whether the line being waited on still needs frames; may fail.
    bool StillWaiting();
    void QueuePointer(engine::PointerEvent::Phase phase, glm::dvec2 fraction, int pointer = 0);
    // True, spending it and everything before it, when a record of `name` is unclaimed.
    bool ClaimWritten(const std::string& name);
    State Fail(const ScriptLine& line, const std::string& why);

    engine::Runtime& runtime_;
    engine::ui::Interface& ui_;
    Script script_;
    ScriptedClock* clock_ = nullptr;
    Recorder* recorder_ = nullptr;
    std::size_t next_ = 0;
    const ScriptLine* waiting_ = nullptr;
    std::int64_t framesLeft_ = 0;
    double until_ = 0.0; // game time a wait ends at, or an `until` gives up at
    bool seen_ = false;
    std::set<std::string, std::less<>> untilNames_; // every name an `until` line waits for
    // Records of those names written since the one that satisfied the last `until`, in order.
    std::deque<std::string> unclaimed_;
    bool releaseAfterTap_ = false;
    bool quit_ = false;
    std::array<glm::dvec2, kMostScriptPointers> pointers_{}; // where each pointer last was
    std::string error_;
};

} // namespace app
