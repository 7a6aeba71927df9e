// The interface part of a level file. It has no keys yet; a key is read here with its default
// (root.String("key", ui.member), ...) and written back in WriteInterfaceSettings.
#include "game/level/detail/Parts.hpp"

namespace game::level::detail {

InterfaceSettings ReadInterfaceSettings(Node& /*root*/) {
    return {};
}

void WriteInterfaceSettings(const InterfaceSettings& /*ui*/, OJson& /*root*/) {}

} // namespace game::level::detail
