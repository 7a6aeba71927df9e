#pragma once
// Turns a hero's entries into trigger volumes into the run's events; the only place where these
// contacts are recognised. On each entry it runs, in this order, every check that applies, so
// one volume carrying several components triggers each of them:
//   1 a costume piece lying on the track flies into a slot of the body model (its own slot, or
//     a random empty one when that is filled or missing; a body without slots takes none);
//   2 a diamond flies to the hero;
//   3 the "Finish": once per hero, the hero walks onto the end point, the cinematic plays, and
//     its end raises GameC.OnFinish (once per level, whichever hero got there);
//   4 a turning level section turns;
//   5 an obstacle not used yet takes a random part off (once, whichever of its volumes and
//     however often it is touched);
//   6 a gate switches the hero.
// Until a gate has switched the hero, the level's other heroes run hidden beside the shown one;
// only the hero the pointer steers takes contacts, so nothing flies to an invisible body.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace game {

class MoveByPointer;
class PlayerData;

class PlayerCollisionController : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<MoveByPointer> Movable;
    engine::Ref<PlayerData> CurrentData;
    bool isFinishInvoke = false;

  private:
    // The hero the pointer steers (every hero of a level without a pointer).
    bool IsShown() const;
    void BodyPart(engine::GameObject& other);
    void Diamond(engine::GameObject& other);
    void Finish(engine::GameObject& other);
    void Obstacle(engine::GameObject& other);
};

} // namespace game
