#pragma once
// Where the player's data lives when --profile is not given: $XDG_DATA_HOME/suitup, else
// ~/.local/share/suitup.

#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct ProfileFolder {
    std::optional<std::filesystem::path> folder;
    std::string error; // when there is none
};

// `xdgDataHome` and `home` are the environment's values (null when unset); a relative
// XDG_DATA_HOME is ignored, as the XDG rules say.
ProfileFolder DefaultProfileFolder(const char* xdgDataHome, const char* home);

// The folder to use: the given one, else the default from the environment.
ProfileFolder ResolveProfileFolder(const std::optional<std::filesystem::path>& given);

} // namespace app
