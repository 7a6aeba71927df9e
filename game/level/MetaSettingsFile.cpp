// The progression part of a level file. It has no keys yet; a key is read here with its default
// (root.Int("key", meta.member, min, max), ...) and written back in WriteMetaSettings.
#include "game/level/detail/Parts.hpp"

namespace game::level::detail {

MetaSettings ReadMetaSettings(Node& /*root*/) {
    return {};
}

void WriteMetaSettings(const MetaSettings& /*meta*/, OJson& /*root*/) {}

} // namespace game::level::detail
