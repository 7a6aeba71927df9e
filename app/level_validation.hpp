#pragma once
// `suitup levels --validate`: each level file of the game is read and checked, won by the
// built-in player, and its enemy's launch comes to rest in a multiplier zone for every k from
// 0.25 to 1 in steps of 0.05. Each play is the real game in this process (the session the
// built-in player uses, headless, seed 0, 1/60 s frames) from a fresh throwaway profile whose
// saved record makes that level the one loaded; the profile is removed afterwards. A launch is
// the enemy's own (EnemyBattleController::Launch) in the level's own world (zones, floor and
// walls), settled by the multiplier zones' own landing rule.

#include "session.hpp"

#include <filesystem>
#include <ostream>
#include <vector>

namespace app {

// The launch scales tried: 0.25, 0.30, ..., 1.
std::vector<float> ValidationLaunches();

// Hooks for a session whose saved record makes the level of build position `index` (0 for
// 01.json) the one loaded, the levels before it won.
SessionHooks StartAtLevel(int index);

// One line per level file of `assets`/levels (named by the path read, "ok" with a summary or
// what failed) and a total; the number of files that failed (a missing or empty folder counts
// as one).
int ValidateLevels(const std::filesystem::path& assets, std::ostream& report);

} // namespace app
