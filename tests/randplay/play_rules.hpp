#pragma once
// The rules the game keeps whatever a player does, checked after every frame and at the events
// the trace shows: coins never negative; the level number rises by one, and only when a win
// screen closes; `OnLevelEnd` once per level; a reward at most once per watched video; the time
// scale back to 1 outside the knockout (from the finish to the enemy's launch).

#include "engine/platform/trace/trace.hpp"

#include <optional>
#include <string>

namespace engine {
class Runtime;
}

namespace randplay {

class PlayRules {
  public:
    // Every trace record, as it is written.
    void OnTrace(const engine::Trace::Record& record);
    // Every button click, by its object's name.
    void OnClick(const std::string& button);
    // After each frame: what the frame (and the input before it) broke; empty when nothing.
    std::string AfterFrame(const engine::Runtime& runtime);

  private:
    // What the saved record says of the things a reward credits.
    struct Ledger {
        int coins = 0;
        int upgrades = 0;          // the three upgrades' levels together
        bool firstUpgrade = false; // the free first upgrade has been taken
        int skinVideos = 0;        // videos counted towards the store's video skins
    };
    void Break(std::string why);
    // Rewards the change from `before` to `now` holds, as far as the record shows them.
    int RewardsIn(const Ledger& before, const Ledger& now) const;

    std::string broken_;
    int level_ = -1; // the saved level number after the last frame; -1 before the record exists
    std::optional<Ledger> ledger_;
    bool winShown_ = false;       // the win screen was up after the last frame
    std::optional<bool> lastEnd_; // how the last level to end ended, until the number rose
    int endsThisLevel_ = 0;
    bool knockoutMayRun_ = false;     // between a finish and its enemy's launch
    int watched_ = 0;                 // videos the network rewarded
    int rewards_ = 0;                 // rewards the game credited for videos
    bool closedWithoutVideo_ = false; // the win screen's close button was clicked this frame
};

} // namespace randplay
