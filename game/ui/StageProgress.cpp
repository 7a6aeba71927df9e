/*
 * Swaps stage sprites through one bounds-checked Show, which takes the wanted sprite as a pointer
 * to a Stage member. No current stage is stored: with 4 stages, EndStage(2) marks index 1 done and
 * index 2 in progress and leaves the others as they were.
 */
#include "game/ui/StageProgress.hpp"

#include "engine/ui/image.hpp"

namespace game {

void StageProgress::Show(std::size_t index, const engine::Sprite Stage::*sprite) {
    if (index >= stages.size()) return;
    if (engine::ui::Image* image = stages[index].image.Get())
        image->SetSprite(stages[index].*sprite);
}

void StageProgress::Reset() {
    for (std::size_t i = 0; i < stages.size(); ++i)
        Show(i, &Stage::inactiveSprite);
    // Must follow the loop, which has just made stage 0 inactive too.
    Show(0, &Stage::inProgressSprite);
}

void StageProgress::EndStage(int stage) {
    if (stage < 1 || static_cast<std::size_t>(stage) >= stages.size()) return;
    Show(static_cast<std::size_t>(stage) - 1, &Stage::doneSprite);
    Show(static_cast<std::size_t>(stage), &Stage::inProgressSprite);
}

void StageProgress::InitInternal() {
    Reset();
}

} // namespace game
