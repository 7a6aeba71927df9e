#pragma once
// The camera director: decides which of six virtual cameras the player sees by giving one
// priority 999 and the others 0. Store, run and cinematic cameras come with the director; the
// fight, last-punch and finish cameras belong to each level and are handed over by it
// (LevelCameraController). Every switch waits until a level's fight camera is live.
//
// The run camera follows the pointer, held on the hero's line: the point it follows and looks at
// (runcCameraTarget) keeps the pointer's height, pace and heading but only a share of the
// pointer's lead across the track, so a pointer dragged far to a side (the hero is only three
// units behind it) does not turn the view away from the hero. It follows rigidly and keeps it
// strictly framed from each level start (and each cinematic end) until the player's next press;
// then it follows with its damping and a soft zone of 2. The cinematic camera rides its dolly from
// 0 to 4.
//
// A knock (a piece knocked off the hero) shakes the view for a quarter of a second; only what is
// drawn moves, never the cameras the game reads.
//
// One director lives for the whole run; a second one destroys its own scene object.

#include "engine/camera/view_shake.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"
#include "game/core/InstanceSlot.hpp"

#include <functional>

namespace engine {
class Transform;
struct PointerEvent;
namespace camera {
class VirtualCamera;
class TrackedDolly;
class DollyPath;
} // namespace camera
} // namespace engine

namespace game {

class CameraController : public engine::Component {
  public:
    static constexpr int kLivePriority = 999;
    // Dolly path positions of the cinematic ride, and its speed in units per second.
    static constexpr float kDollyEnd = 4.0f;
    static constexpr float kDollyNearEnd = 3.9f;
    static constexpr float kDollySpeed = 1.5f;
    // The rigid hold of the run camera lasts at least this long, seconds.
    static constexpr float kRigidHold = 0.2f;
    static constexpr float kRunSoftZoneWidth = 2.0f;
    // The share of the pointer's sideways lead over the hero that the run camera takes.
    static constexpr float kPointerLeadShare = 0.15f;
    // A knock's shake of the view: small beside the run camera's seven units of height.
    static constexpr engine::camera::ShakeSettings kKnockShake{
        .amplitude = 0.12f, .rollDegrees = 1.2f, .duration = 0.25f, .frequency = 22.0f};

    CameraController(engine::camera::VirtualCamera& storeCamera,
                     engine::camera::VirtualCamera& runCamera,
                     engine::camera::VirtualCamera& cinematicCamera);

    // The first director created; nothing once it is destroyed.
    static CameraController* Instance() { return instance_.Get(); }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // The level's three battle cameras, handed over on the level's first frame.
    void SetCamers(engine::camera::VirtualCamera* fightCamera,
                   engine::camera::VirtualCamera* lastPunchCamera,
                   engine::camera::VirtualCamera* finishCamera);
    // The run camera follows and looks at the pointer (held on the hero's line), the cinematic
    // camera looks at the hero and rides the hero's dolly path.
    void SetStartCamera(engine::Transform* point, engine::Transform* player,
                        engine::camera::DollyPath* path);
    void SetupFinishCamera(engine::Transform* enemy);

    void SetRunCamera();
    void SetFightCamera();
    void SetLastPunchCamera();
    void SetFinishCamera();
    void SetCinematickCamera();

    // Shakes what the main camera shows (see kKnockShake).
    void ShakeView();

  private:
    using Callback = std::function<void()>;

    void SetStoreCamera();
    void OnLevelStart(int level);
    void OnRestart();
    void OnLoadStore();
    void DisactiveAllCamers(Callback callback);
    void OnPointer(const engine::PointerEvent& event);
    void SetDollyPosition(float position);
    bool PressBeganThisFrame() const;
    void PlaceRunTarget();

    engine::Routine DisableCamerasControl(Callback callback);
    engine::Routine CheckRunCamera();
    engine::Routine MoveCinematickCamera();

    static inline InstanceSlot<CameraController, InstancePolicy::DestroyDuplicate> instance_;

    engine::Ref<engine::camera::VirtualCamera> StoreCamera;
    engine::Ref<engine::camera::VirtualCamera> runcCamera;
    engine::Ref<engine::camera::VirtualCamera> cinematickCamera;
    engine::Ref<engine::camera::VirtualCamera> fightCamera;
    engine::Ref<engine::camera::VirtualCamera> fightCameraLastPunch;
    engine::Ref<engine::camera::VirtualCamera> finishCamera;
    engine::Ref<engine::camera::TrackedDolly> cinematickTrackedDolly;

    // What the run camera follows and looks at, placed from the pointer and the hero each frame.
    engine::Ref<engine::GameObject> runTarget_;
    engine::Ref<engine::GameObject> pointer_;
    engine::Ref<engine::GameObject> hero_;

    // The run camera's damping as it was before a run-camera check zeroed it. A check that
    // starts while another still holds the damping at zero keeps this value, not the zero.
    engine::Vec3 keptDamping_{0.0f};
    bool holdingDamping_ = false;
    std::int64_t pressFrame_ = -1;
};

} // namespace game
