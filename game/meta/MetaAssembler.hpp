#pragma once
// The progression subsystem's assemblers (upgrades, hero unlock, skin store and its screen).
//
// The store scene: root "StoreScene" (the StoreController, the StoreBuyController and the
// store's sky); under it "Platform" (the turntable, a PlatformController) with "freeSkinPoint",
// "diamondsSkinPoint" and "adSkinPoint", where the shown hero's skin models stand; and the
// store screen's canvas (game/meta/StoreCanvas.hpp) with its controls wired to them. The
// HUD's slots (the upgrade panel and the store button) have builders of their own
// (UpgradePanel.hpp, StoreButton.hpp). A level scene: the level's meta objects from the level
// file's meta part (none yet).

#include "game/level/MetaSettings.hpp"

namespace engine {
class AdService;
class GameObject;
class Scene;
} // namespace engine

namespace game {

void AssembleStore(engine::Scene& store, engine::AdService& ads);

void AssembleLevelMeta(engine::GameObject& level, const level::MetaSettings& meta);

} // namespace game
