#pragma once
// The upgrade panel's look, built into the HUD's `UpgradesOBJ` (which the interface lays out):
// three cards side by side (speed, strength, income), each with its title, its level, and a
// button with the pay icon and the price; and the UpdgradeController that runs them. Objects
// are named after the component's fields (`SpeedButton`, `SpeedLVL`, `SpeedSum1`, ...).

namespace engine {
class AdService;
class GameObject;
} // namespace engine

namespace game {

class UpdgradeController;

UpdgradeController& BuildUpgradePanel(engine::GameObject& upgradesObj, engine::AdService& ads);

} // namespace game
