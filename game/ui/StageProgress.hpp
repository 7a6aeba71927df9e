#pragma once
// A row of stages (a kit form the game does not use yet): each stage shows whether it is still
// to come, in progress or done.

#include "engine/core/ref.hpp"
#include "engine/core/sprite.hpp"
#include "engine/scene/component.hpp"

#include <vector>

namespace engine::ui {
class Image;
}

namespace game {

class StageProgress : public engine::Component {
  public:
    struct Stage {
        engine::Ref<engine::ui::Image> image;
        engine::Sprite inactiveSprite;
        engine::Sprite inProgressSprite;
        engine::Sprite doneSprite;
    };

    // Every stage inactive, then stage 0 in progress.
    void Reset();
    // Stage `stage` - 1 done and stage `stage` in progress, for 1 <= stage < the number of
    // stages; any other stage changes nothing.
    void EndStage(int stage);

    std::vector<Stage> stages;

  protected:
    // Not called in the game (kept for the kit): Reset().
    void InitInternal();

  private:
    void Show(std::size_t index, const engine::Sprite Stage::*sprite);
};

} // namespace game
