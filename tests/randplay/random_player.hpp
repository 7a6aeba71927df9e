#pragma once
// Plays one sequence of random input into a fresh headless session, as the program runs it: each
// step becomes script lines when its turn comes (a click names a button clickable at that
// moment), the lines go to the program's own script player, and the game's rules are checked
// after every frame. The script it wrote is what `suitup --headless --script FILE` replays.

#include "engine/events/event.hpp"
#include "engine/platform/trace/trace.hpp"
#include "play_rules.hpp"
#include "random_input.hpp"
#include "script_player.hpp"
#include "session.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace randplay {

// A sequence stops after this many frames (40 s of game time: a level, its battle and its
// end screen take some 30 s when played well).
inline constexpr std::int64_t kMostFrames = 2400;

// How far a sequence got into the game, for the distribution RapidCheck prints.
struct Reached {
    bool run = false;    // OnGameStart
    bool battle = false; // OnFinish
    bool end = false;    // OnLevelEnd
    bool video = false;  // a rewarded video started
    bool next = false;   // a second level started
    int levelStarts = 0;
};

class RandomPlayer {
  public:
    // `profile` must be an empty folder; `onTrace` hears every trace record too.
    RandomPlayer(const Sequence& sequence, const std::filesystem::path& profile,
                 std::function<void(const engine::Trace::Record&)> onTrace = {});
    ~RandomPlayer();
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;

    // The script is written to `file` before each step is played, so a crash leaves behind
    // the sequence that made it.
    void WriteAsPlayed(std::filesystem::path file) { asPlayed_ = std::move(file); }
    // Plays every step (or until the frames run out or a rule breaks); what broke, or empty.
    std::string Play();

    // The script played so far, setup included.
    const std::string& script() const { return script_; }
    const Reached& reached() const { return reached_; }
    std::int64_t frames() const { return frames_; }

  private:
    void Note(const engine::Trace::Record& r);
    // A drag of the held pointer for `frames` frames.
    std::string Drag(int frames, int sway);
    // The script lines the step comes to now.
    std::string LinesFor(const Step& s);
    // Adds the lines to the script and plays them to their end, checking the rules each frame.
    void Run(const std::string& lines);

    const Sequence& sequence_;
    std::function<void(const engine::Trace::Record&)> onTrace_;
    std::unique_ptr<app::Session> session_;
    std::optional<app::ScriptPlayer> player_;
    engine::EventToken clicks_{};
    PlayRules rules_;
    Reached reached_;
    std::string script_;
    std::size_t lines_ = 0;          // script lines handed to the player
    std::optional<glm::dvec2> held_; // where the held pointer is, as screen fractions
    std::int64_t frames_ = 0;
    std::filesystem::path asPlayed_;
    std::string broken_;
};

} // namespace randplay
