#include "game/scenes/StoreScene.hpp"

#include "game/meta/MetaAssembler.hpp"

namespace game {

void BuildStoreScene(engine::Scene& scene) {
    AssembleStore(scene);
}

} // namespace game
