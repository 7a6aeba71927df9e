#pragma once
// For trying a clip out in a scene: Play() plays the clip player's default clip. Nothing in the
// game calls it.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class ClipPlayer;
}

namespace game {

class AnimationTester_Legacy : public engine::Component {
  public:
    // Takes the clip player of its own object when none is set.
    void Init();
    void Play();

    engine::Ref<engine::ClipPlayer> anim;
};

} // namespace game
