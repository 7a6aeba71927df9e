#pragma once
// A provider whose levels are object templates copied into the main scene: one copy at a time,
// the previous one destroyed first. The copy is ready at once.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/template.hpp"
#include "game/core/ILevelProvider.hpp"

#include <vector>

namespace game {

class PrefabLevelsProvider : public engine::Component, public ILevelProvider {
  public:
    PrefabLevelsProvider() = default;
    explicit PrefabLevelsProvider(std::vector<engine::Template> levelTemplates)
        : levels(std::move(levelTemplates)) {}

    int LevelsCount() const override { return static_cast<int>(levels.size()); }
    // A number outside the list is logged as an error and changes nothing.
    void LoadLevel(int number) override;
    void Reload() override;
    // There is no store here: logged as an error, nothing happens.
    void LoadStore() override;

    std::vector<engine::Template> levels;
    engine::GameObject* currentLevel() const { return currentLevel_.Get(); }
    int currentLevelIndex() const { return currentLevelIndex_; }

  private:
    engine::Ref<engine::GameObject> currentLevel_;
    int currentLevelIndex_ = 0;
};

} // namespace game
