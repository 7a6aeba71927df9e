#pragma once
// `suitup levels --check`: reads every level file and says what is wrong with each.

#include "game/level/LevelFile.hpp"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace game::level {

// The level files of a folder in build order (NN.json, by name).
std::vector<std::filesystem::path> LevelFiles(const std::filesystem::path& folder);

// One file read and checked, named by its path; its one message as the check prints it.
LevelLoad CheckLevelFile(const std::filesystem::path& file);

// Prints one line per file, named by the path it was read from ("ok" or its message), and a
// summary; returns the number of bad files (a missing or empty folder counts as one).
int CheckLevels(const std::filesystem::path& folder, std::ostream& out);

} // namespace game::level
