/*
 * Shows the first hero's bare body and hides the others', passing over empty references.
 */
#include "game/run/HeroesOnLevel.hpp"

#include "game/run/PlayerData.hpp"

namespace game {

void HeroesOnLevel::Start() {
    for (std::size_t i = 0; i < Heroes.size(); ++i)
        if (PlayerData* hero = Heroes[i].Get()) {
            // Decided by position in the list: if entry 0 is empty, no other hero is shown in its
            // place.
            if (i == 0)
                hero->EnableAllRenders();
            else
                hero->DisableAllRenders();
        }
}

} // namespace game
