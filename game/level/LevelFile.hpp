#pragma once
// Reading and writing level files. A file that is damaged, invalid or refers to something
// missing yields one message naming the file, the place in it and the problem.

#include "game/content/GameContent.hpp"
#include "game/level/LevelDefinition.hpp"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace game::level {

struct LevelLoad {
    std::optional<LevelDefinition> level;
    std::string error; // "<file>: <place>: <problem>" when level is empty

    explicit operator bool() const { return level.has_value(); }
};

// `name` is how messages refer to the file. Content names the file uses (piece looks, block
// shapes) must be in `content`.
LevelLoad ParseLevel(const std::string& text, const std::string& name,
                     const content::ContentCatalogue& content = content::GameContent());
LevelLoad ReadLevelFile(const std::filesystem::path& path, const std::string& name,
                        const content::ContentCatalogue& content = content::GameContent());

// The whole definition, every member written, in the order docs/level-format.md gives.
nlohmann::ordered_json LevelToJson(const LevelDefinition& level);

// A level file's text: two spaces of indent, one key a line, and vectors and other short lists
// of plain values on one line, so files read and diff well by hand.
std::string FormatLevelJson(const nlohmann::ordered_json& json);
// The definition as a level file.
std::string WriteLevel(const LevelDefinition& level);

} // namespace game::level
