#pragma once
// Runs a hero: once the run has started it moves the hero forward with its character mover
// (with collisions, falling while it is off the ground), turns it smoothly towards the pointer
// and pins it 3 units behind the pointer along world z, so the pointer sets the pace and the
// hero's turning sets its sideways position. It halts for the finish cinematic, walks the hero
// onto the finish point, and faces the hero down the track when the run ends.
//
// States: waiting (level start) -> running (first touch; end of the cinematic) -> halted
// (cinematic start; OnFinish; OnMoveToFinishPoint; restart).

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/events/subscriptions.hpp"
#include "engine/scene/component.hpp"

#include <functional>

namespace engine {
class CharacterMover;
class Transform;
namespace camera {
class DollyPath;
}
} // namespace engine

namespace game {

class MoveByPointer : public engine::Component {
  public:
    // The hero stays this far behind the pointer along world z.
    static constexpr float kBehindPointer = 3.0f;
    // Share of the remaining turn towards the pointer taken per second.
    static constexpr float kTurnRate = 5.0f;
    // Units per second; a constant fall, not an accelerating one.
    static constexpr float kFallSpeed = 9.8f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Halts the hero, turns and walks it onto (point x, own height, point z), faces it down the
    // track and calls `callBack` (if any) once there.
    void OnMoveToFinishPoint(const engine::Transform& point, std::function<void()> callBack);
    void SetPointer(engine::Transform& pointer);

    // A gate switched the hero: from then on each release turns the hero straight ahead. The
    // gate controller's switch event calls it.
    void ChangeCharacter();

    engine::Ref<engine::GameObject> Pointer;     // the pointer this hero chases
    engine::Ref<engine::camera::DollyPath> Path; // handed to the cameras at a gate switch
    float speed = 10.435f;
    float speedMultiplayer = 1.2f; // while every body part is filled
    bool isMultiplayed = false;
    bool isRun = false;

  private:
    void OnGameStart();
    void OnRestart();
    void OnRelease();
    void AllFilled();
    void AllDisfilled();
    void Finish();
    void OnShowCinematick();
    void OnEndCinematick();
    void Run(float dt);
    void FaceDownTheTrack();

    engine::Ref<engine::CharacterMover> cc;
    engine::Vec3 pos{0.0f};

    engine::Subscriptions subscriptions_; // game start, restart, speed, finish, cinematic
    engine::Subscriptions gate_;          // the release turn after a gate switch
};

} // namespace game
