/*
 * Passes the scene and the ad service to the store's assembler, directly or through a builder
 * holding the service references.
 */
#include "game/scenes/StoreScene.hpp"

#include "game/meta/MetaAssembler.hpp"

namespace game {

void BuildStoreScene(engine::Scene& scene, const GameServices& services) {
    AssembleStore(scene, services.ads);
}

engine::SceneBuilder StoreSceneBuilder(GameServices services) {
    return [services](engine::Scene& scene) { BuildStoreScene(scene, services); };
}

} // namespace game
