#pragma once
// A per-frame dispatcher: raises OnUpdate each frame and OnFixedUpdate each physics step, for
// code that is not a component. One survives scene changes; a later one destroys its object.

#include "engine/scene/component.hpp"
#include "game/core/InstanceSlot.hpp"
#include "game/core/TracedEvent.hpp"

namespace game {

class UpdateBehaviour : public engine::Component {
  public:
    static UpdateBehaviour* Instance() { return instance_.Get(); }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    OwnedEvent<UpdateBehaviour> OnUpdate{this, "OnUpdate", EventTrace::PerFrame};
    OwnedEvent<UpdateBehaviour> OnFixedUpdate{this, "OnFixedUpdate", EventTrace::PerFrame};

  private:
    static inline InstanceSlot<UpdateBehaviour, InstancePolicy::DestroyDuplicate> instance_;
};

} // namespace game
