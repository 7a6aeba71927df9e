// Reading a level file: the top-level object, then each subsystem's part of it.
#include "game/level/LevelFile.hpp"
#include "game/level/detail/JsonText.hpp"
#include "game/level/detail/Parts.hpp"

#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace game::level {
namespace {

using detail::Json;
using detail::Node;
using detail::Problem;

// Throws Problem at the first fault, which ParseLevel turns into the message.
LevelDefinition ReadLevel(const Json& root, const content::ContentCatalogue& content) {
    Node n(root, "");
    LevelDefinition L;
    // The range reaches past kFormatVersion so that a newer number, such as 2, gets as far as the
    // clearer message below.
    L.format = n.Int("format", kFormatVersion, 1, 1000);
    if (L.format > kFormatVersion)
        n.FailAt("format", fmt::format("format {} is newer than this game reads ({})", L.format,
                                       kFormatVersion));
    L.name = n.String("name", "");
    L.run = detail::ReadRunSettings(n, content);
    // Takes the run just read, so the order of these two lines matters.
    L.battle = detail::ReadBattleSettings(n, L.run);
    L.cameras = detail::ReadCameraSettings(n);
    L.meta = detail::ReadMetaSettings(n);
    L.ui = detail::ReadInterfaceSettings(n);
    n.Done(); // every top-level key belongs to some part
    detail::CheckRunPlacements(L.run);
    detail::CheckBattlePlacements(L.battle, L.run);
    return L;
}

} // namespace

// Only Problem is caught here; other exceptions pass on to the caller, and CheckLevelFile has its
// own catch for them.
LevelLoad ParseLevel(const std::string& text, const std::string& name,
                     const content::ContentCatalogue& content) {
    LevelLoad out;
    const detail::JsonText json = detail::ReadJsonText(text);
    if (!json) {
        out.error = fmt::format("{}: {}: {}", name, *json.place, json.problem);
        return out;
    }
    try {
        out.level = ReadLevel(json.root, content);
    } catch (const Problem& p) {
        // Gives, for example, "05.json: /finish/position: z 90 lies off the track (0 to 80)". The
        // level stays empty because the assignment never took place.
        out.error = fmt::format("{}: {}: {}", name, p.place, p.what());
    }
    return out;
}

LevelLoad ReadLevelFile(const std::filesystem::path& path, const std::string& name,
                        const content::ContentCatalogue& content) {
    // Binary mode hands the parser the file's bytes without translating line endings.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LevelLoad out;
        out.error = fmt::format("{}: cannot be read (missing or not readable)", name);
        return out;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseLevel(text.str(), name, content);
}

} // namespace game::level
