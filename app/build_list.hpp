#pragma once
// The build list of the game: the main scene first (build index 0), then one level scene per
// level file of the assets' levels folder in name order (01.json, 02.json, ...), the store
// scene last.

#include "game/services/GameServices.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace app {

// `timeServer`: the web server the network-time log line asks; empty for none.
void RegisterBuildList(engine::Runtime& runtime, const game::GameServices& services,
                       const std::filesystem::path& assetsFolder,
                       const std::string& timeServer = {});

} // namespace app
