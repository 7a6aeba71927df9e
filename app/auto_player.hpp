#pragma once
// The built-in player: plays levels through the same input path a player's finger takes (the
// interface's pointer router, queued for the next input stage, and button clicks by name). It
// waits for each level and for its loading cover, holds a press and drags the pointer towards
// the pieces, diamonds and gate ahead and around obstacles (seen as a player sees them: the
// level's objects where they stand), lets go before the finish, taps about six times a second
// in the battle, takes or skips the win screen's video, closes the win or lose screen and goes
// on. One summary line per level; a progress bar while standard error is a terminal. Every
// decision follows the game's state, so a run is as deterministic as the game.

#include "engine/core/math.hpp"
#include "engine/core/pointer_event.hpp"
#include "engine/core/ref.hpp"
#include "engine/platform/trace/trace.hpp"
#include "steering.hpp"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class BoxCollider;
class GameObject;
class Transform;
class Runtime;
namespace ui {
class Interface;
}
} // namespace engine
namespace game {
class OBSTCLMover;
class OBTSCLRotator;
class Snapable;
} // namespace game

namespace app {

// An obstacle's moving parts and blocks, active or not, as the level made them.
struct ObstacleParts {
    engine::Ref<game::OBSTCLMover> slider;
    engine::Ref<game::OBTSCLRotator> spinner;
    std::vector<engine::Ref<engine::BoxCollider>> boxes;
};

class Recorder;

struct AutoPlaySettings {
    int levels = 1;
    bool takeVideo = true;         // the win screen's rewarded video; false closes it without
    std::FILE* summaries = stdout; // none prints no lines
    std::FILE* progress = nullptr; // the bar's terminal; none draws no bar
};

// What one level came to, as its summary line shows it.
struct LevelSummary {
    int level = 0; // counted from 1
    std::string scene;
    std::string hero;
    int parts = 0;
    int maxParts = 0;
    int diamonds = 0;
    bool won = false;
    int multiplier = 0;
    int reward = 0; // coins the level brought
    int coins = 0;  // the total after it
};

// "level 1: 01.json, hero Korvath, parts 13/14, diamonds 12, won, multiplier x3, reward 120,
// coins 340"
std::string FormatSummary(const LevelSummary& summary);

class AutoPlayer {
  public:
    enum class State { Running, Finished, Failed };

    AutoPlayer(engine::Runtime& runtime, engine::ui::Interface& ui, AutoPlaySettings settings,
               Recorder* recorder = nullptr);

    // Before each frame: queues this frame's input. Finished once the last level's summary is
    // out; Failed with error() set when the game stopped answering (a level that does not load,
    // finish or end in time, a screen whose button never comes).
    State BeforeFrame();
    void AfterFrame() {}
    // Every trace record: the game's events tell the player where it is.
    void OnTrace(const engine::Trace::Record& record);

    const std::string& error() const { return error_; }
    const std::vector<LevelSummary>& summaries() const { return done_; }

  private:
    enum class Phase { WaitLevel, Settle, Run, ToFinish, Battle, Screen, Leaving };
    struct Seen {
        TrackItem::Kind kind;
        engine::Ref<engine::GameObject> object;
        float halfWidth = 0.0f;
        std::string gateHero;
        // Looked up once a level: searching every frame cost a twentieth of it.
        engine::Ref<game::Snapable> piece;
        ObstacleParts obstacle;
    };

    void Enter(Phase phase);
    State Fail(const std::string& why);
    void Pointer(engine::PointerEvent::Phase phase, engine::Vec2 at);
    void LookAtLevel();
    engine::GameObject* Hero() const;
    void Steer();
    // Where the pointer may go, sideways from it: inside its own reach and off the edges of
    // the track where the hero runs.
    Lane SteerLane(const engine::Transform& pointer, engine::Vec3 heroAt) const;
    // How far in front of the hero the finish line is; none without one.
    std::optional<float> FinishAhead() const;
    void NoteRun();
    bool TryClick(const char* name);
    void Progress(double share);
    void EndProgress();
    int Coins() const;

    engine::Runtime& runtime_;
    engine::ui::Interface& ui_;
    AutoPlaySettings settings_;
    Recorder* recorder_ = nullptr;

    Phase phase_ = Phase::WaitLevel;
    double since_ = 0.0;      // game time the phase began
    double next_ = 0.0;       // game time of the phase's next action
    double levelSince_ = 0.0; // game time the level loaded
    bool pressed_ = false;
    engine::Vec2 finger_{0.0f}; // pixels

    // From the trace, since the last look.
    bool loaded_ = false;
    bool finished_ = false;
    bool started_ = false;
    bool running_ = false; // OnGameStart since the level loaded
    std::optional<bool> ended_;
    int levelNumber_ = 0;

    std::vector<Seen> seen_;
    std::vector<engine::Ref<engine::GameObject>> walls_; // the track's edges
    engine::Ref<engine::GameObject> finish_;
    float finishStart_ = 0.0f;
    LevelSummary current_;
    int coinsBefore_ = 0;
    std::vector<LevelSummary> done_;
    bool barShown_ = false;
    std::string error_;
};

} // namespace app
