#pragma once
// Slides its object back and forth between two places, for as long as it exists: from StartPos
// to EndPos in DeltaTimeToMove seconds and back, eased. The places are in its parent's frame
// (the track section's), so a section that turns carries the slide.

#include "engine/core/math.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/ease.hpp"

namespace game {

class OBSTCLMover : public engine::Component {
  public:
    void Start() override;

    engine::Vec3 EndPos{0.0f};
    engine::Vec3 StartPos{0.0f};
    float DeltaTimeToMove = 1.0f; // one way
    engine::tween::Ease Ease = engine::tween::Ease::InOutSine;
    bool ISLookAtEndPos = false; // turn once towards EndPos

  private:
    engine::Routine LookAtEnd();
};

} // namespace game
