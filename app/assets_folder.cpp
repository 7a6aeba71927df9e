/*
 * Picks the game's folder from the environment or the program's location, returning a folder or an
 * error text; the overload without arguments gathers both inputs for the other.
 */
#include "assets_folder.hpp"

#include <cstdlib>
#include <fmt/format.h>
#include <system_error>

namespace app {

AssetsLookup FindAssetsFolder(const char* assetsDir, const std::filesystem::path& program) {
    if (assetsDir && *assetsDir) return {std::filesystem::path(assetsDir), {}};
    // The first parent_path drops the file name, the second its folder: /opt/x/bin/suitup leads to
    // /opt/x/share/suitup.
    const auto beside = program.parent_path().parent_path() / "share" / "suitup";
    std::error_code ec;
    if (std::filesystem::is_directory(beside, ec)) return {beside.lexically_normal(), {}};
    return {std::nullopt,
            fmt::format("no game files: '{}' is not a folder (install the game with cmake "
                        "--install, or set SUITUP_ASSETS_DIR to its files' folder)",
                        beside.lexically_normal().string())};
}

AssetsLookup FindAssetsFolder() {
    std::error_code ec;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    // A failed link read matters only when the variable is unset or empty; otherwise the program
    // path goes unused.
    if (ec && !(std::getenv("SUITUP_ASSETS_DIR") && *std::getenv("SUITUP_ASSETS_DIR")))
        return {std::nullopt, fmt::format("cannot tell where the program is ({}); set "
                                          "SUITUP_ASSETS_DIR to the game's files' folder",
                                          ec.message())};
    return FindAssetsFolder(std::getenv("SUITUP_ASSETS_DIR"), program);
}

} // namespace app
