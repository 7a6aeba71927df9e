/*
 * Answers LoadLevel and Reload by raising OnLevelLoaded within the call, whatever the number;
 * LoadStore only logs an error.
 */
#include "game/core/CustomLevelsProvider.hpp"

#include "engine/core/log.hpp"

namespace game {

void CustomLevelsProvider::LoadLevel(int /*number*/) {
    OnLevelLoaded.Raise();
}

void CustomLevelsProvider::Reload() {
    OnLevelLoaded.Raise();
}

void CustomLevelsProvider::LoadStore() {
    engine::log::Error("CustomLevelsProvider.LoadStore: not implemented");
}

} // namespace game
