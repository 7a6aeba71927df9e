#pragma once
// A costume piece on the track. It spins and bobs where it lies until a hero touches it, then
// flies into a slot of the hero's body model, attaches to the slot's anchor and hides, leaving
// the slot's own looks to show the piece. Knocked off again, the same object reappears, drops
// off the hero with an upward kick, shrinks away and is destroyed.
//
// States: lying (spins, bobs, collider on) -> flying (collider off, moves and turns towards the
// anchor each frame) -> attached (an inactive child of the anchor, held by the slot) -> dropped
// (active, physical, shrinking; destroyed after 0.75 s). Only a lying piece takes a hero's
// touch, so a piece two heroes touch in one step, or one already dropped, is taken once.

#include "engine/core/ref.hpp"
#include "engine/events/subscriptions.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/run/PlayerBodyData.hpp"
#include "game/run/SnapableData.hpp"

namespace engine {
class ParticleEffect;
}

namespace game {

class Snapable : public engine::Component {
  public:
    enum class State { Lying, Flying, Attached, Dropped };

    static constexpr float kSpinSpeed = 50.0f; // degrees per second about the vertical
    static constexpr float kBobHeight = 0.5f;  // up and back down
    static constexpr float kSnapDistance = 0.75f;
    // On a device measured below kSlowFps frames a second (or not measured yet), a piece
    // arrives as soon as it is this close: most of the flight is skipped.
    static constexpr float kSlowSnapDistance = 10.0f;
    static constexpr int kSlowFps = 35;
    static constexpr float kDropImpulse = 20.0f;
    static constexpr float kShrinkTime = 0.75f;
    static constexpr float kFlightFactor = 2.0f; // flight speed while every part is filled

    void Start() override;
    void OnDestroy() override;

    // A hero touched the piece: fly into `playerBodyData`'s slot. Only a lying piece does.
    void OnSnap(PlayerBodyData playerBodyData);
    // Knocked off the hero: drop, shrink away and go.
    void OnLose();
    // A gate chose `characterType`: play VFXonChange and show that hero's look, wearing the skin
    // saved for the hero. A piece without a look for the hero, or a hero without skins, keeps
    // its look (false).
    bool OnChangeVisual(CharacterType characterType);

    State state() const { return state_; }
    bool IsLying() const { return state_ == State::Lying; }

    engine::Ref<engine::ParticleEffect> VFXonChange;
    ::game::SnapableData SnapableData;
    engine::Ref<engine::GameObject> CurrentPart; // the look shown now
    float speed = 25.0f;                         // share of the way covered per second
    bool isMultiplayed = false;

  private:
    void AllFilled();
    void AllDisfilled();
    engine::Routine MoveToPos(PlayerBodyData slot);
    void OnPartArrived(const PlayerBodyData& slot);

    engine::RoutineHandle rotator;
    engine::tween::Tween upper;
    State state_ = State::Lying;
    engine::Subscriptions subscriptions_;
};

} // namespace game
