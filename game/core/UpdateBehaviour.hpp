#pragma once
// A per-frame dispatcher: raises OnUpdate each frame and OnFixedUpdate each physics step, for
// code that is not a component. One survives scene changes; a later one destroys its object.

#include "engine/scene/component.hpp"
#include "game/core/TracedEvent.hpp"

namespace game {

class UpdateBehaviour : public engine::Component {
  public:
    ~UpdateBehaviour() override;

    static UpdateBehaviour* Instance();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

    OwnedEvent<UpdateBehaviour> OnUpdate{"OnUpdate"};
    OwnedEvent<UpdateBehaviour> OnFixedUpdate{"OnFixedUpdate"};
};

} // namespace game
