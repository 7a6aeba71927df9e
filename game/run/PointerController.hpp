#pragma once
// The steering point of a level: an invisible object that the hero chases (MoveByPointer). Once
// the run has started it advances at a constant speed along its own forward axis, drags push it
// sideways (clamped to the track's steering range), and a release snaps it back near the hero.
// It tells the camera director what the run camera follows and which hero and path the
// cinematic camera uses, and it pauses for the finish cinematic.
//
// States: waiting (level start) -> running (first touch; end of the cinematic) -> paused
// (cinematic start; OnFinish) -> stopped (level end; restart; disabled). Drags and releases
// reach it only while it runs. One per level scene; the latest one created is the Instance.

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/events/subscriptions.hpp"
#include "engine/scene/component.hpp"
#include "game/core/InstanceSlot.hpp"

namespace engine {
class Transform;
namespace camera {
class DollyPath;
}
} // namespace engine

namespace game {

class PointerController : public engine::Component {
  public:
    // The steering range of world x; not symmetric, as the tracks are laid out.
    static constexpr float kMinX = -5.9f;
    static constexpr float kMaxX = 8.35f;
    // World units per screen pixel of drag, per second of frame.
    static constexpr float kDragFactor = 0.75f;

    static PointerController* Instance() { return instance_.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // A gate switched the hero: steer `mover` now, and hand it and `path` to the cameras.
    void GetMover(engine::Transform& mover, engine::camera::DollyPath* path);

    engine::Ref<engine::GameObject> Mover;       // the hero being steered
    engine::Ref<engine::camera::DollyPath> Path; // the cinematic camera's dolly path
    float speed = 10.0f;
    float speedMultiplayer = 1.2f; // while every body part is filled
    bool isMultiplayed = false;
    bool isMove = false;

  private:
    void SetStartCamera();
    void ChooseCharacter();
    void OnGameStart();
    void OnLevelEnd(bool win);
    void OnRestart();
    void Stop();
    void AllFilled();
    void AllDisfilled();
    void OnShowCinematick();
    void OnEndCinematick();
    void OnDragAction(engine::Vec2 delta);
    void OnRelease();
    void SubscribeInput();

    static inline InstanceSlot<PointerController, InstancePolicy::Replace> instance_;

    engine::Subscriptions choose_; // the character choice, until the component goes
    engine::Subscriptions level_;  // game start, restart and level end
    engine::Subscriptions speed_;  // the all-filled speed factor
    engine::Subscriptions finish_; // OnFinish and the cinematic's start and end
    engine::Subscriptions input_;  // drags and releases, while running
};

} // namespace game
