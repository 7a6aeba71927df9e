/*
 * Spins a coin until the steered hero enters its trigger, then hands the object over to CoinMove
 * and removes this component.
 */
#include "game/run/TrackCoin.hpp"

#include "engine/anim/particle_effect.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/run/CoinMove.hpp"
#include "game/run/LyingMotion.hpp"
#include "game/run/PointerController.hpp"

namespace game {

void TrackCoin::Start() {
    StartRoutine(LyingMotion::Spin(transform(), time(), kSpinSpeed));
}

void TrackCoin::OnTriggerEnter(engine::Collider& other) {
    // Only the hero the pointer steers collects; the hidden ones run past.
    const PointerController* pointer = PointerController::Instance();
    // With no PointerController the steering test is skipped and the tag alone decides.
    if (pointer && pointer->Mover.Get() != &other.gameObject()) return;
    if (!other.gameObject().CompareTag("Player")) return;
    for (engine::Collider* own : gameObject().GetComponents<engine::Collider>())
        own->SetEnabled(false);
    if (engine::ParticleEffect* effect = VfxOnPickup.Get()) effect->Play();
    // Ends the spin, so it no longer turns the object that CoinMove takes over.
    StopAllRoutines();
    gameObject().AddComponent<CoinMove>("Player");
    runtime().Destroy(*this);
}

} // namespace game
