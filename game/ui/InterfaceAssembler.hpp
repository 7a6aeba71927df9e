#pragma once
// The interface subsystem's assemblers. The main scene: the HUD (MenuUI with its screens, the
// settings panel, the small forms, the tutorial runner and the testers' tools) goes under
// "Canvas", after the full-screen "InputSystem" element, so every panel lies on top of the
// touch area and keeps its presses; what the HUD does not cover (the middle of the screen
// above all, where the hero is steered) reaches the touch area. A level scene: the level's
// interface objects from the level file's interface part (none yet).
//
// The HUD keeps empty places for the progression panels, filled by their own builders:
// "UpgradesOBJ" at the bottom above the banner, "StoreButton" on the right above it, and the
// coin counter's place, tagged "CoinUI".

#include "game/level/InterfaceSettings.hpp"

namespace engine {
class AdService;
class GameObject;
} // namespace engine

namespace game {

class MenuUI;
class RewardWithoutAd;

struct HudServices {
    engine::AdService& ads;
    RewardWithoutAd& rewardWithoutAd;
};

struct HudObjects {
    MenuUI* menu = nullptr;
    engine::GameObject* upgradesObj = nullptr; // "UpgradesOBJ", empty
    engine::GameObject* storeButton = nullptr; // "StoreButton", empty
    engine::GameObject* coinUI = nullptr;      // the coin counter, tagged "CoinUI"
};

HudObjects AssembleHud(engine::GameObject& canvas, const HudServices& services);

void AssembleLevelInterface(engine::GameObject& level, const level::InterfaceSettings& ui);

} // namespace game
