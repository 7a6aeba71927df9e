#pragma once
// The shipped level files the benchmarks measure on.

#include "game/level/LevelCheck.hpp"

#include <cstdint>
#include <filesystem>

namespace bench {

// The largest shipped level file: the one the level and frame goals are set on.
inline std::filesystem::path LargestLevel() {
    namespace fs = std::filesystem;
    fs::path best;
    std::uintmax_t size = 0;
    for (const auto& f : game::level::LevelFiles(fs::path(SUITUP_SOURCE_DIR) / "assets" / "levels"))
        if (fs::file_size(f) > size) best = f, size = fs::file_size(f);
    return best;
}

} // namespace bench
