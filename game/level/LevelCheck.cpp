#include "game/level/LevelCheck.hpp"

#include <algorithm>
#include <exception>
#include <fmt/format.h>
#include <system_error>

namespace game::level {

std::vector<std::filesystem::path> LevelFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

LevelLoad CheckLevelFile(const std::filesystem::path& file) {
    // Each file by the path it was read from, wherever the assets are.
    const std::string name = file.string();
    try {
        return ReadLevelFile(file, name);
    } catch (const std::exception& e) {
        // The reader answers every fault itself; should one slip through, it is still this
        // file's one line and the check goes on with the others.
        LevelLoad load;
        load.error = fmt::format("{}: cannot be checked ({})", name, e.what());
        return load;
    }
}

int CheckLevels(const std::filesystem::path& folder, std::ostream& out) {
    const auto files = LevelFiles(folder);
    if (files.empty()) {
        out << fmt::format("no level files (NN.json) in '{}'\n", folder.string());
        return 1;
    }
    int bad = 0;
    for (const auto& file : files) {
        const std::string name = file.string();
        const LevelLoad load = CheckLevelFile(file);
        if (load) {
            out << fmt::format(
                "{}: ok ({} heroes, {} pieces, {} diamonds, {} obstacles, {:.0f} units)\n", name,
                load.level->run.heroes.size(), load.level->run.pieces.size(),
                load.level->run.diamonds.size(), load.level->run.obstacles.size(),
                load.level->TrackLength());
        } else {
            out << load.error << '\n';
            ++bad;
        }
    }
    out << fmt::format("{} level files, {} with problems\n", files.size(), bad);
    return bad;
}

} // namespace game::level
