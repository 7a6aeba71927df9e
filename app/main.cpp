// suitup: the game in a window or headless, the prefs tool and the level check. See
// docs/command-line.md.

#include "assets_folder.hpp"
#include "engine/core/log.hpp"
#include "game/level/LevelCheck.hpp"
#include "level_map.hpp"
#include "level_validation.hpp"
#include "options.hpp"
#include "prefs_command.hpp"
#include "run.hpp"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

// Dispatches on the one outcome that ParseCommandLine settled on: help goes to stdout, a bad
// command line to stderr with status 2, and the prefs tool, the level tools or the game run supply
// the status otherwise. The closing std::get relies on the branches above having returned for the
// other four alternatives of CommandLine. An alternative added without its own branch would throw
// there and end in the handler with status 1.
int main(int argc, char** argv) {
    engine::log::SetProgramName("suitup"); // every line on stderr starts "suitup:"
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    try {
        const app::CommandLine command = app::ParseCommandLine(args);
        if (const auto* help = std::get_if<app::HelpRequest>(&command)) {
            std::cout << app::Usage(help->topic);
            return 0;
        }
        if (const auto* error = std::get_if<app::CommandLineError>(&command)) {
            std::cerr << "suitup: " << error->message
                      << "\nsuitup: 'suitup help' lists the options\n";
            return 2;
        }
        if (const auto* prefs = std::get_if<app::PrefsOptions>(&command))
            return app::RunPrefsCommand(*prefs, std::cout, std::cerr);
        if (const auto* levels = std::get_if<app::LevelsOptions>(&command)) {
            const auto assets = app::FindAssetsFolder();
            if (!assets.folder) {
                std::cerr << "suitup: levels: " << assets.error << '\n';
                return 1;
            }
            // The reference keeps the temporary path alive until the end of this block.
            const auto& folder = *assets.folder / "levels";
            // The parser sets at most one of validate and mapFolder; with neither, the request was
            // --check.
            if (levels->validate)
                return app::ValidateLevels(*assets.folder, std::cout) == 0 ? 0 : 1;
            if (levels->mapFolder)
                return app::MapLevels(folder, *levels->mapFolder, std::cout) == 0 ? 0 : 1;
            // Non-zero results become 1, because a raw 256 would reach a POSIX shell as 0.
            return game::level::CheckLevels(folder, std::cout) == 0 ? 0 : 1;
        }
        return app::RunGame(std::get<app::RunOptions>(command));
    } catch (const std::exception& e) {
        // Nothing should get here; if something does, say what instead of aborting.
        std::cerr << "suitup: stopped by an unexpected error: " << e.what() << '\n';
        return 1;
    }
}
