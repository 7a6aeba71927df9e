#pragma once
// The save subsystem's assembler, first in the main scene: "SaveLoadSystem", which reads the
// saved record as it wakes, before any other component can ask for it.

namespace engine {
class Preferences;
class Scene;
} // namespace engine

namespace game {

void AssembleSave(engine::Scene& main, engine::Preferences& prefs, float saveDelay);

} // namespace game
