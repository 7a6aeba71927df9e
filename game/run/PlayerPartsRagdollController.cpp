/*
 * Lowers the puppet's two weights together and, through a routine, restores them after a wait.
 */
#include "game/run/PlayerPartsRagdollController.hpp"

#include "engine/physics/puppet/physics_puppet.hpp"

namespace game {

void PlayerPartsRagdollController::OnImpulse() {
    StartRoutine(Loosen());
}

engine::Routine PlayerPartsRagdollController::Loosen() {
    const auto weigh = [this](float w) {
        // Looked up anew at each change, since the puppet may be gone once the wait is over.
        if (engine::PhysicsPuppet* puppet = Puppet.Get()) {
            puppet->SetPinWeight(w);
            puppet->SetMappingWeight(w);
        }
    };
    weigh(kLoose);
    co_await engine::WaitSeconds{kLooseTime};
    weigh(1.0f);
}

} // namespace game
