/*
 * Builds the camera objects in two stages: one call creates the rendering camera and the director
 * with three virtual cameras, the other creates three more under a level object. Each virtual
 * camera starts at priority 0 and is passed by reference to a controller component, so the cameras
 * have to exist before that controller is added. Choosing which view is live is left to the
 * director at run time.
 */
#include "game/camera/CameraAssembler.hpp"

#include "engine/camera/camera.hpp"
#include "engine/camera/camera_brain.hpp"
#include "engine/camera/composer.hpp"
#include "engine/camera/offset_follow.hpp"
#include "engine/camera/third_person_follow.hpp"
#include "engine/camera/tracked_dolly.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/battle/BattleAssembler.hpp"
#include "game/camera/CameraController.hpp"
#include "game/camera/LevelCameraController.hpp"
#include "game/meta/StoreLayout.hpp"

namespace game {

namespace {

using engine::camera::VirtualCamera;

// Position and look-at point are offsets from the same layout origin, so moving the origin moves
// the whole shot. No body or aim is set, and nothing here gives it a target.
VirtualCamera& MakeStoreCamera(engine::GameObject& director) {
    engine::GameObject& o = director.AddChild("StoreCamera");
    o.transform().SetPosition(StoreLayout::origin + StoreLayout::cameraOffset);
    o.transform().LookAt(StoreLayout::origin + StoreLayout::lookAtOffset);
    auto& camera = o.AddComponent<VirtualCamera>();
    camera.SetFieldOfView(StoreLayout::fieldOfView);
    camera.SetPriority(0);
    return camera;
}

VirtualCamera& MakeRunCamera(engine::GameObject& director) {
    engine::GameObject& o = director.AddChild("runcCamera");
    // Where a level's start is framed until the level hands over what to follow.
    o.transform().SetPosition({0.0f, 7.0f, -9.0f});
    o.transform().LookAt(engine::Vec3{0.0f, 0.0f, 8.0f});
    auto& camera = o.AddComponent<VirtualCamera>();
    camera.SetFieldOfView(60.0f);
    camera.SetPriority(0);
    // Seven units up and nine back repeat the starting position (0, 7, -9) above, so a change to
    // one framing usually needs the same change in the other.
    auto& body = camera.SetBody<engine::camera::ThirdPersonFollow>();
    body.shoulderOffset = {0.0f, 7.0f, 0.0f};
    body.cameraDistance = 9.0f;
    body.damping = {0.4f, 0.6f, 0.5f};
    auto& composer = camera.SetAim<engine::camera::Composer>();
    composer.screenY = 0.4f;
    // CameraController writes this same constant back when its rigid hold ends, so a different
    // value here would last only until the first release.
    composer.softZoneWidth = CameraController::kRunSoftZoneWidth;
    return camera;
}

// The dolly path and the look-at target are not known yet; SetStartCamera supplies both for each
// level. The tracked dolly body must be set here, because the director looks it up once in Awake
// and the ride ends at once without it.
VirtualCamera& MakeCinematicCamera(engine::GameObject& director) {
    auto& camera = director.AddChild("cinematickCamera").AddComponent<VirtualCamera>();
    camera.SetFieldOfView(50.0f);
    camera.SetPriority(0);
    // Positions 0 .. 4 of the ride are the waypoints of the hero's dolly path.
    camera.SetBody<engine::camera::TrackedDolly>().positionUnits =
        engine::camera::PathUnits::Waypoints;
    auto& composer = camera.SetAim<engine::camera::Composer>();
    composer.trackedObjectOffset = {0.0f, 1.2f, 0.0f};
    return camera;
}

} // namespace

void AssembleCameraDirector(engine::Scene& scene) {
    engine::GameObject& main = scene.CreateObject("Main Camera");
    main.SetTag("MainCamera");
    main.AddComponent<engine::camera::Camera>();
    auto& brain = main.AddComponent<engine::camera::CameraBrain>();
    // The usual blend between views. SetRunCamera calls Cut on this brain where a sweep would be
    // wrong.
    brain.defaultBlend = {engine::camera::BlendStyle::EaseInOut, 0.8f};

    engine::GameObject& director = scene.CreateObject("CameraController");
    VirtualCamera& store = MakeStoreCamera(director);
    VirtualCamera& run = MakeRunCamera(director);
    VirtualCamera& cinematic = MakeCinematicCamera(director);
    director.AddComponent<CameraController>(store, run, cinematic);
}

void AssembleLevelCameras(engine::GameObject& level, const level::CameraSettings& cameras,
                          const BattleObjects& battle) {
    // All start at priority 0 so the director alone decides what is shown.
    engine::GameObject& holder = level.AddChild("BattleCameras");
    const auto shot = [&](const char* name, const level::CameraShot& s) -> VirtualCamera& {
        engine::GameObject& o = holder.AddChild(name);
        o.transform().SetPosition(s.position);
        o.transform().LookAt(s.lookAt);
        auto& camera = o.AddComponent<VirtualCamera>();
        camera.SetPriority(0);
        camera.SetFieldOfView(s.fieldOfView);
        return camera;
    };
    VirtualCamera& fight = shot("fightCamera", cameras.fight);
    VirtualCamera& lastPunch = shot("fightCameraLastPunch", cameras.lastPunch);
    // Read once, at assembly, so the enemy has to be in place already. Without an enemy the finish
    // shot is framed around the world origin.
    const engine::Vec3 enemy =
        battle.enemy ? battle.enemy->transform().position() : engine::Vec3{0.0f};
    engine::GameObject& fin = holder.AddChild("finishCamera");
    // For example, an enemy at (0, 0, 50) with an offset of (0, 3, -6) puts the camera at (0, 3,
    // 44). The follow body below gets the same offset, so the shot starts at the distance it is
    // meant to keep.
    fin.transform().SetPosition(enemy + cameras.finishOffset);
    fin.transform().LookAt(enemy);
    auto& finish = fin.AddComponent<VirtualCamera>();
    finish.SetPriority(0);
    finish.SetFieldOfView(cameras.finishFieldOfView);
    // It follows the flying enemy once the enemy hands itself over.
    finish.SetBody<engine::camera::OffsetFollow>().offset = cameras.finishOffset;
    finish.SetAim<engine::camera::Composer>();
    holder.AddComponent<LevelCameraController>(fight, lastPunch, finish);
}

} // namespace game
