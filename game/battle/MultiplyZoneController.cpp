/*
 * Polls a launched body until it settles, then turns a zone into the level's multiplier and ends
 * the level. OnEnemyGoToFly stores the body and starts the routine; the routine picks the zone and
 * the reason, and Land publishes them once. currentZone and zones are read here but filled from
 * outside, so both must be kept up to date while the body flies.
 */
#include "game/battle/MultiplyZoneController.hpp"

#include "engine/physics/rigidbody.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"
#include "game/battle/ZoneTriggerController.hpp"
#include "game/core/GameC.hpp"

#include <limits>

namespace game {

void MultiplyZoneController::Start() {
    instance_.Claim(*this);
}

void MultiplyZoneController::OnEnemyGoToFly(engine::Rigidbody& enemy) {
    enemyHipps = &enemy;
    StartRoutine(WaitUntilEnemyFall());
}

engine::Routine MultiplyZoneController::WaitUntilEnemyFall() {
    const engine::Time& clock = time();
    const double launched = clock.GameTime();
    double restingSince = -1.0;
    Landing how = Landing::Pending;
    for (;;) {
        co_await engine::WaitNextFrame{};
        engine::Rigidbody* hips = enemyHipps.Get();
        // A body that no longer exists counts as resting, so the routine can still finish.
        const bool resting = !hips || glm::length(hips->velocity()) < kRestSpeed;
        const double now = clock.GameTime();
        // Tested before the timers, so a rest after entering a zone settles in the same frame.
        if (resting && currentZone) {
            how = Landing::AtRest;
            break;
        }
        if (resting) {
            if (restingSince < 0.0) restingSince = now;
        } else {
            // Movement restarts the count, because a body can be slow for a moment, as at the top
            // of its arc. Rest at 2 s, movement at 4 s and rest again at 4.5 s settles at 7.5 s.
            restingSince = -1.0;
        }
        if (restingSince >= 0.0 && now - restingSince >= kRestOutsideTime) {
            how = Landing::RestedOutside;
            break;
        }
        if (now - launched >= kLandingTimeout) {
            how = Landing::TimedOut;
            break;
        }
    }
    Land(currentZone ? currentZone.Get() : NearestZone(), how);
}

ZoneTriggerController* MultiplyZoneController::NearestZone() const {
    const engine::Rigidbody* hips = enemyHipps.Get();
    ZoneTriggerController* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& ref : zones) {
        ZoneTriggerController* zone = ref.Get();
        if (!zone) continue;
        const float d =
            hips ? glm::distance(zone->transform().position(), hips->transform().position()) : 0.0f;
        // Without a body each distance is 0, and the strict comparison keeps the first live zone.
        // With no live zone the result stays null.
        if (d < best) {
            best = d;
            nearest = zone;
        }
    }
    return nearest;
}

void MultiplyZoneController::Land(ZoneTriggerController* zone, Landing how) {
    // A second launch starts another routine; this guard lets only the first landing count.
    if (landed_) return;
    landed_ = true;
    landing_ = how;
    GameC* game = GameC::Instance();
    if (!game) return;
    // A level without zones (the level check refuses one) still ends, with no multiplier.
    const int multiplier = zone ? zone->MyCounter : 1;
    // Stored before the event and LevelEnd, so code they call already finds the new multiplier.
    game->MultiplayerCurrentLevel = multiplier;
    OnEnemyLanded.Raise(multiplier);
    game->LevelEnd(true);
}

} // namespace game
