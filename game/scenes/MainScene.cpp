#include "game/scenes/MainScene.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/GameC.hpp"
#include "game/core/InputSystem.hpp"
#include "game/core/UpdateBehaviour.hpp"
#include "game/save/SaveLoadSystem.hpp"
#include "game/camera/CameraAssembler.hpp"
#include "game/core/CoreAssembler.hpp"
#include "game/services/AdController.hpp"
#include "game/services/AnalyticsHelper.hpp"
#include "game/services/DataTimeWebRequest.hpp"
#include "game/services/RewardWithoutAd.hpp"

namespace game {

namespace {

// The interface layer of the main scene. The touch area is its first child, so every panel
// added after it (the HUD and its screens) lies on top and keeps its presses.
engine::GameObject& MakeCanvas(engine::Scene& scene) {
    engine::GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<engine::ui::Canvas>();
    engine::GameObject& touchArea = canvasObject.AddChild("InputSystem");
    engine::ui::RectOf(touchArea).Stretch();
    // Invisible, but it takes the pointer where nothing else does.
    touchArea.AddComponent<engine::ui::Image>(engine::ui::Sprite::Plain(), engine::Color::Clear());
    touchArea.AddComponent<InputSystem>();
    return canvasObject;
}

} // namespace

void BuildMainScene(engine::Scene& scene, const GameServices& services, const MainSceneOptions& options) {
    // 1. The saved record, read as this component wakes, before anything else does.
    scene.CreateObject("SaveLoadSystem").AddComponent<SaveLoadSystem>(services.prefs, options.saveDelay);

    // 2. The services' fronts.
    engine::GameObject& servicesObject = scene.CreateObject("Services");
    AnalyticsHelper& analytics = servicesObject.AddComponent<AnalyticsHelper>(services);
    servicesObject.AddComponent<AdController>(services.ads, services.console);
    servicesObject.AddComponent<RewardWithoutAd>(services.ads);
    if (options.networkTime) servicesObject.AddComponent<DataTimeWebRequest>(services.web);

    // 3. The game controller and the per-frame dispatcher.
    scene.CreateObject("GameC").AddComponent<GameC>(services.ads, analytics);
    scene.CreateObject("UpdateBehaviour").AddComponent<UpdateBehaviour>();

    // 4. Touch input on a full-screen element of the interface canvas.
    MakeCanvas(scene);

    // 5. The level loader (it answers OnLevelStart by loading the level scene) and the camera
    // director with the main camera.
    AddLevelLoader(scene);
    AddCameraDirector(scene);

    // Later issues add here: the HUD (MenuUI with its screens, as children of "Canvas" after
    // "InputSystem").
}

engine::SceneBuilder MainSceneBuilder(GameServices services, MainSceneOptions options) {
    return [services, options](engine::Scene& scene) { BuildMainScene(scene, services, options); };
}

} // namespace game
