#pragma once
// The progression subsystem's assemblers (upgrades, hero unlock, skin store and its screen).
// The store scene: root "StoreScene"; under it "Platform" (the turntable) with
// "freeSkinPoint", "diamondsSkinPoint" and "adSkinPoint", and "HeroPoint" where a single hero
// model stands. A level scene: the level's meta objects from the level file's meta part (none
// yet).

#include "game/level/MetaSettings.hpp"

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace game {

void AssembleStore(engine::Scene& store);

void AssembleLevelMeta(engine::GameObject& level, const level::MetaSettings& meta);

} // namespace game
