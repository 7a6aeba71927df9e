/*
 * Repaints the whole row on each call, so a lower count also takes stars away.
 */
#include "game/ui/StarsUI.hpp"

#include "engine/ui/image.hpp"

namespace game {

void StarsUI::SetCount(int count) {
    // The index is compared as a signed number, so a negative count gives all backgrounds.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (engine::ui::Image* star = stars[i].Get())
            star->SetSprite(static_cast<long long>(i) < count ? starIcon : starBackgroundIcon);
}

} // namespace game
