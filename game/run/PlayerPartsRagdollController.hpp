#pragma once
// Loosens the hero's physics puppet for a moment: pin and mapping weight at 0.75 for 1.5 s,
// then both back at 1.

#include "engine/core/ref.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"
#include "game/core/InstanceSlot.hpp"

namespace engine {
class PhysicsPuppet;
}

namespace game {

class PlayerPartsRagdollController : public engine::Component {
  public:
    static constexpr float kLoose = 0.75f;
    static constexpr float kLooseTime = 1.5f;

    static PlayerPartsRagdollController* Instance() { return instance_.Get(); }

    void Start() override { instance_.Claim(*this); }
    void OnImpulse();

    engine::Ref<engine::PhysicsPuppet> Puppet;

  private:
    engine::Routine Loosen();

    static inline InstanceSlot<PlayerPartsRagdollController, InstancePolicy::Replace> instance_;
};

} // namespace game
