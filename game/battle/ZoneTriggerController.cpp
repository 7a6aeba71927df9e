/*
 * Latches on the first enemy contact, then publishes this zone as the current one and starts its
 * effect.
 */
#include "game/battle/ZoneTriggerController.hpp"

#include "engine/anim/particle_effect.hpp"
#include "engine/physics/collider.hpp"
#include "game/battle/MultiplyZoneController.hpp"

namespace game {

void ZoneTriggerController::OnTriggerEnter(engine::Collider& other) {
    if (isUsed_ || !other.CompareTag("Enemy")) return;
    // Set before the lookups, so the zone is spent even without a zones controller or an effect.
    isUsed_ = true;
    if (MultiplyZoneController* zones = MultiplyZoneController::Instance())
        zones->currentZone = this;
    if (engine::ParticleEffect* effect = VFX.Get()) effect->Play(true);
}

} // namespace game
