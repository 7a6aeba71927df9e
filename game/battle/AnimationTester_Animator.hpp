#pragma once
// For trying an animation out in a scene: Play() sets the animator's trigger "Play". Nothing in
// the game calls it.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Animator;
}

namespace game {

class AnimationTester_Animator : public engine::Component {
  public:
    // Takes the animator of its own object when none is set.
    void Init();
    void Play();

    engine::Ref<engine::Animator> animator;
};

} // namespace game
