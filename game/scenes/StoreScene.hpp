#pragma once
// The store scene, the last scene of the build list: the progression subsystem's store frame
// (game/meta/MetaAssembler), framed by the camera director's store camera.

#include "engine/scene/runtime.hpp"
#include "game/meta/StoreLayout.hpp"

#include <string_view>

namespace game {

inline constexpr std::string_view kStoreSceneName = "Store";

void BuildStoreScene(engine::Scene& scene);

} // namespace game
