/*
 * Builds the main scene by running the subsystem assemblers in turn and passing on what earlier
 * ones return. The service fronts feed the core and the HUD, the core returns the canvas the HUD
 * is built on, and the HUD returns the objects that receive the upgrade panel and store button.
 */
#include "game/scenes/MainScene.hpp"

#include "game/audio/AudioAssembler.hpp"
#include "game/camera/CameraAssembler.hpp"
#include "game/core/CoreAssembler.hpp"
#include "game/meta/StoreButton.hpp"
#include "game/meta/UpgradePanel.hpp"
#include "game/save/SaveAssembler.hpp"
#include "game/services/ServicesAssembler.hpp"
#include "game/ui/InterfaceAssembler.hpp"

namespace game {

void BuildMainScene(engine::Scene& scene, const GameServices& services,
                    const MainSceneOptions& options) {
    AssembleSave(scene, services.prefs, options.saveDelay);
    const ServiceFronts fronts =
        AssembleServices(scene, services, options.networkTime, options.timeServer);
    engine::GameObject& canvas = AssembleCore(scene, services.ads, fronts.analytics);
    AssembleCameraDirector(scene);
    const HudObjects hud = AssembleHud(canvas, {services.ads, fronts.rewardWithoutAd});
    // The progression panels fill the places the HUD lays out for them.
    BuildUpgradePanel(*hud.upgradesObj, services.ads);
    BuildStoreButton(*hud.storeButton);
    AssembleAudio(scene, services.audio, services.haptics);
}

engine::SceneBuilder MainSceneBuilder(GameServices services, MainSceneOptions options) {
    // Both structs are captured by value, but GameServices holds references, so the services
    // themselves must outlive the builder.
    return [services, options](engine::Scene& scene) { BuildMainScene(scene, services, options); };
}

} // namespace game
