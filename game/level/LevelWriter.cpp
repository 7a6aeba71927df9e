// Writing a definition back out: the top-level keys, then each subsystem's part.
#include "game/level/LevelFile.hpp"
#include "game/level/detail/Parts.hpp"

namespace game::level {

nlohmann::ordered_json LevelToJson(const LevelDefinition& L) {
    detail::OJson j;
    j["format"] = L.format;
    j["name"] = L.name;
    detail::WriteRunSettings(L.run, j);
    detail::WriteBattleSettings(L.battle, j);
    detail::WriteCameraSettings(L.cameras, j);
    detail::WriteMetaSettings(L.meta, j);
    detail::WriteInterfaceSettings(L.ui, j);
    return j;
}

} // namespace game::level
