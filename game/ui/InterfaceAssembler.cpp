#include "game/ui/InterfaceAssembler.hpp"

namespace game {

void AssembleHud(engine::GameObject& /*canvas*/) {}

void AssembleLevelInterface(engine::GameObject& /*level*/, const level::InterfaceSettings& /*ui*/) {
}

} // namespace game
