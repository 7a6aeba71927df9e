#include "game/core/CoreAssembler.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/content/HeroBody.hpp"
#include "game/core/GameC.hpp"
#include "game/core/InputSystem.hpp"
#include "game/core/LevelsController.hpp"
#include "game/core/SceneLevelsProvider.hpp"
#include "game/core/UpdateBehaviour.hpp"

namespace game {

engine::GameObject& AssembleCore(engine::Scene& scene, engine::AdService& ads,
                                 AnalyticsHelper& analytics) {
    auto& game = scene.CreateObject("GameC").AddComponent<GameC>(ads, analytics);
    game.Skins = content::AllHeroSkins();
    scene.CreateObject("UpdateBehaviour").AddComponent<UpdateBehaviour>();

    // The touch area is the canvas's first child, so every panel added after it lies on top.
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    // Laid out for a 720 x 1280 portrait, kept whole on taller phones and wider windows.
    canvas.AddComponent<engine::ui::Canvas>().SetScaleMode(engine::ui::ScaleMode::Expand);
    engine::GameObject& touchArea = canvas.AddChild("InputSystem");
    engine::ui::RectOf(touchArea).Stretch();
    // Invisible, but it takes the pointer where nothing else does.
    touchArea.AddComponent<engine::ui::Image>(engine::ui::Sprite::Plain(), engine::Color::Clear());
    touchArea.AddComponent<InputSystem>();

    engine::GameObject& loader = scene.CreateObject("LevelsController");
    // The loaded level is the active scene, so what its components create at run time goes
    // with it when it is unloaded.
    loader.AddComponent<SceneLevelsProvider>(/*activateNewScene=*/true);
    loader.AddComponent<LevelsController>();
    return canvas;
}

} // namespace game
