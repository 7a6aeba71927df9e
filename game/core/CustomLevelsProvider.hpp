#pragma once
// A provider without levels: it loads nothing and reports each request as done at once, for
// scenes that bring their own content (tools, experiments).

#include "engine/scene/component.hpp"
#include "game/core/ILevelProvider.hpp"

namespace game {

class CustomLevelsProvider : public engine::Component, public ILevelProvider {
  public:
    int LevelsCount() const override { return 0; }
    void LoadLevel(int number) override;
    void Reload() override;
    // There is no store here: logged as an error, nothing happens.
    void LoadStore() override;
};

} // namespace game
