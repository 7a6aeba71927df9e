#pragma once
// `suitup levels --check`: reads every level file and says what is wrong with each.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace game::level {

// The level files of a folder in build order (NN.json, by name).
std::vector<std::filesystem::path> LevelFiles(const std::filesystem::path& folder);

// Prints one line per file, named by the path it was read from ("ok" or its message), and a
// summary; returns the number of bad files (a missing or empty folder counts as one).
int CheckLevels(const std::filesystem::path& folder, std::ostream& out);

} // namespace game::level
