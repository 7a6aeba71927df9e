/*
 * Picks the profile folder from the option or the environment and only names it: nothing here
 * creates the folder or checks that it exists.
 */
#include "profile.hpp"

#include <cstdlib>

namespace app {

ProfileFolder DefaultProfileFolder(const char* xdgDataHome, const char* home) {
    // An empty variable counts as unset. "/data" gives /data/suitup; "data" falls through to HOME.
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
        return {std::filesystem::path(xdgDataHome) / "suitup", {}};
    if (home && *home) return {std::filesystem::path(home) / ".local" / "share" / "suitup", {}};
    return {std::nullopt,
            "no profile folder: neither XDG_DATA_HOME nor HOME is set; pass --profile DIR"};
}

ProfileFolder ResolveProfileFolder(const std::optional<std::filesystem::path>& given) {
    if (given) {
        if (given->empty()) return {std::nullopt, "--profile: the folder name is empty"};
        return {*given, {}};
    }
    return DefaultProfileFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

} // namespace app
