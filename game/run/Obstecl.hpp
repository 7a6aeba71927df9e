#pragma once
// An obstacle on the track. Its first contact with the hero knocks one piece off (the hero's
// contacts set IsUsed). Unless it slides (OBSTCLMover), it waits sunk 10 units below its place,
// no layout shown, until the level's gate switch raises it in the layout of the gate's side,
// with a bounce. An obstacle without all three layouts stays sunk. Positions are its parent's
// (the track section's), so a section that turns carries it.

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace game {

class Obstecl : public engine::Component {
  public:
    static constexpr float kSinkDepth = 10.0f;
    static constexpr float kRiseTime = 0.75f;

    void Start() override;

    // The layout of the gate taken, rising.
    void SetLeftZone();
    void SetRightZone();

    bool IsUsed = false;
    engine::Ref<engine::GameObject> Left;
    engine::Ref<engine::GameObject> Right;
    engine::Ref<engine::GameObject> Current; // only ever hidden
    engine::Vec3 startPos{0.0f};             // the raised place

  private:
    void SetZone(engine::GameObject& shown);
    bool Slides() const;
};

} // namespace game
