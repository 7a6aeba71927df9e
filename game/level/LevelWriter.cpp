// Writing a definition back out: the top-level keys, then each subsystem's part; and the text
// layout level files share.
#include "game/level/LevelFile.hpp"
#include "game/level/detail/Parts.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace game::level {
namespace {

using detail::OJson;

// Counts the indent and the list itself, not the key before it or the comma after it.
constexpr std::size_t kLineWidth = 100;

// Null counts as plain, as do strings, numbers and booleans.
bool IsScalar(const OJson& j) {
    return !j.is_array() && !j.is_object();
}

// A list of plain values (a vector, a slot list) that fits the line goes on one line.
std::string OneLine(const OJson& list) {
    std::string out = "[";
    for (std::size_t i = 0; i < list.size(); ++i)
        out += (i ? ", " : "") + list[i].dump();
    return out + "]";
}

// Appends one value to out and calls itself for nested ones. The caller has already written the
// padding and any key, so the first line starts where out ends; indent is used for the closing
// bracket, and inner lines stand two spaces deeper.
void Format(const OJson& j, std::size_t indent, std::string& out) {
    const std::string pad(indent + 2, ' ');
    if (j.is_object() && !j.empty()) {
        out += "{\n";
        std::size_t i = 0;
        for (const auto& [key, value] : j.items()) {
            // Dumping the key as a JSON string adds the quotes and escapes what needs it.
            out += pad + OJson(key).dump() + ": ";
            Format(value, indent + 2, out);
            out += ++i < j.size() ? ",\n" : "\n";
        }
        out += std::string(indent, ' ') + "}";
        return;
    }
    if (j.is_array() && !j.empty()) {
        if (std::all_of(j.begin(), j.end(), IsScalar)) {
            const std::string line = OneLine(j);
            // At an indent of 4, a list of 96 characters still fits and one of 97 is broken up,
            // one value a line.
            if (indent + line.size() <= kLineWidth) {
                out += line;
                return;
            }
        }
        out += "[\n";
        for (std::size_t i = 0; i < j.size(); ++i) {
            out += pad;
            Format(j[i], indent + 2, out);
            out += i + 1 < j.size() ? ",\n" : "\n";
        }
        out += std::string(indent, ' ') + "]";
        return;
    }
    // Plain values end here, and so do empty objects and lists, which come out as {} and [].
    out += j.dump();
}

} // namespace

// An ordered_json keeps keys in the order they were added, so the order of these calls is the
// layout of the file.
nlohmann::ordered_json LevelToJson(const LevelDefinition& L) {
    OJson j;
    j["format"] = L.format;
    j["name"] = L.name;
    detail::WriteRunSettings(L.run, j);
    detail::WriteBattleSettings(L.battle, j);
    detail::WriteCameraSettings(L.cameras, j);
    detail::WriteMetaSettings(L.meta, j);
    detail::WriteInterfaceSettings(L.ui, j);
    return j;
}

std::string FormatLevelJson(const nlohmann::ordered_json& json) {
    std::string out;
    Format(json, 0, out);
    return out + "\n";
}

std::string WriteLevel(const LevelDefinition& level) {
    return FormatLevelJson(LevelToJson(level));
}

} // namespace game::level
