#pragma once
// A track section that turns when the hero reaches it: the section swings about its start to
// the yaw `angle`, carrying the sections after it, then lets the next one go so that later
// turns of this one no longer move it. The section's trigger volume lies on the section itself.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/ease.hpp"

namespace game {

class LevelRotator : public engine::Component {
  public:
    // Called by the hero's contacts, on every entry; a second one tweens to the same angle.
    void Rotation();

    engine::Ref<engine::GameObject> NextRotator; // the next section
    // Where the next section goes when it is let go (it keeps its world placement there): the
    // object holding the whole track; the scene's top when empty.
    engine::Ref<engine::GameObject> TrackRoot;
    float angle = 0.0f; // degrees about the vertical, in the world
    float deltaTimeToRot = 1.0f;
    engine::tween::Ease Ease = engine::tween::Ease::InOutSine;
};

} // namespace game
