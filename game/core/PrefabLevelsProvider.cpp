/*
 * Swaps one instantiated level template for another within a single call, so OnLevelLoaded is
 * raised before LoadLevel returns.
 */
#include "game/core/PrefabLevelsProvider.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/runtime.hpp"

namespace game {

void PrefabLevelsProvider::LoadLevel(int number) {
    if (number < 0 || number >= LevelsCount()) {
        engine::log::Error("PrefabLevelsProvider.LoadLevel: level {} is out of range ({} levels)",
                           number, LevelsCount());
        return;
    }
    // Set only after the range check, so Reload repeats the last accepted level, or level 0 before
    // any load.
    currentLevelIndex_ = number;
    if (engine::GameObject* old = currentLevel_.Get()) runtime().Destroy(*old);
    currentLevel_ = &runtime().Instantiate(levels[static_cast<std::size_t>(number)]);
    OnLevelLoaded.Raise();
}

void PrefabLevelsProvider::Reload() {
    LoadLevel(currentLevelIndex_);
}

void PrefabLevelsProvider::LoadStore() {
    engine::log::Error("PrefabLevelsProvider.LoadStore: not implemented");
}

} // namespace game
