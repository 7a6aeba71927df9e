/*
 * Passes a gate's hero and side on to the level's gate controller, if there is one.
 */
#include "game/run/GateTrigger.hpp"

#include "game/run/GatesController.hpp"

namespace game {

void GateTrigger::OnChange() {
    if (GatesController* gates = GatesController::Instance())
        gates->OnChange(_characterType, isRight);
}

} // namespace game
