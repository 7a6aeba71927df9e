#pragma once
// The store scene, the last scene of the build list: the progression subsystem's store
// (game/meta/MetaAssembler: the turntable with the shown hero's skins, and the store screen),
// framed by the camera director's store camera. It is handed the platform services it uses
// (the ad service) as the main scene is.

#include "engine/scene/runtime.hpp"
#include "game/meta/StoreLayout.hpp"
#include "game/services/GameServices.hpp"

#include <string_view>

namespace game {

inline constexpr std::string_view kStoreSceneName = "Store";

void BuildStoreScene(engine::Scene& scene, const GameServices& services);

// A builder for the runtime's build list (the store is the last build index).
engine::SceneBuilder StoreSceneBuilder(GameServices services);

} // namespace game
