/*
 * Creates the object carrying the save component, which keeps a reference to prefs, so prefs must
 * outlive it.
 */
#include "game/save/SaveAssembler.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/save/SaveLoadSystem.hpp"

namespace game {

void AssembleSave(engine::Scene& scene, engine::Preferences& prefs, float saveDelay) {
    scene.CreateObject("SaveLoadSystem").AddComponent<SaveLoadSystem>(prefs, saveDelay);
}

} // namespace game
