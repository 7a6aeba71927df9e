#pragma once
// Where the game's files (level files and the rest it reads) are: $SUITUP_ASSETS_DIR when set,
// else share/suitup beside the program's own bin folder, the layout `cmake --install` makes
// (bin/suitup, share/suitup/levels/...). The build tree has the same shape: build/<preset>/app
// holds the program and build/<preset>/share/suitup leads to the source tree's assets. No path
// is compiled in, so an installed tree runs wherever it is moved.

#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct AssetsLookup {
    std::optional<std::filesystem::path> folder;
    std::string error; // when there is none: where it looked
};

// `assetsDir`: $SUITUP_ASSETS_DIR (null or empty: unset); `program`: the running program's file.
AssetsLookup FindAssetsFolder(const char* assetsDir, const std::filesystem::path& program);

// The same for this process.
AssetsLookup FindAssetsFolder();

} // namespace app
