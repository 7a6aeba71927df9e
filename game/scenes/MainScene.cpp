#include "game/scenes/MainScene.hpp"

#include "game/audio/AudioAssembler.hpp"
#include "game/camera/CameraAssembler.hpp"
#include "game/core/CoreAssembler.hpp"
#include "game/save/SaveAssembler.hpp"
#include "game/services/ServicesAssembler.hpp"
#include "game/ui/InterfaceAssembler.hpp"

namespace game {

void BuildMainScene(engine::Scene& scene, const GameServices& services,
                    const MainSceneOptions& options) {
    AssembleSave(scene, services.prefs, options.saveDelay);
    AnalyticsHelper& analytics =
        AssembleServices(scene, services, options.networkTime, options.timeServer);
    engine::GameObject& canvas = AssembleCore(scene, services.ads, analytics);
    AssembleCameraDirector(scene);
    AssembleHud(canvas);
    AssembleAudio(scene, services.audio, services.haptics);
}

engine::SceneBuilder MainSceneBuilder(GameServices services, MainSceneOptions options) {
    return [services, options](engine::Scene& scene) { BuildMainScene(scene, services, options); };
}

} // namespace game
