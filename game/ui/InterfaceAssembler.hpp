#pragma once
// The interface subsystem's assemblers (HUD, win and lose screens, settings panel, small forms,
// tutorial). The main scene: the HUD (MenuUI with its screens) goes under "Canvas", after the
// full-screen "InputSystem" element, so every panel lies on top of the touch area and keeps
// its presses (none yet). A level scene: the level's interface objects from the level file's
// interface part (none yet).

#include "game/level/InterfaceSettings.hpp"

namespace engine {
class GameObject;
}

namespace game {

void AssembleHud(engine::GameObject& canvas);

void AssembleLevelInterface(engine::GameObject& level, const level::InterfaceSettings& ui);

} // namespace game
