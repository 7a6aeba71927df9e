#include "game/meta/MetaAssembler.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/meta/StoreLayout.hpp"

namespace game {

void AssembleStore(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("StoreScene");
    root.transform().SetPosition(StoreLayout::origin);

    engine::GameObject& platform = root.AddChild("Platform");
    platform.AddChild("freeSkinPoint")
        .transform()
        .SetLocalPosition(StoreLayout::SkinPoint(StoreLayout::freeSkinAngle));
    platform.AddChild("diamondsSkinPoint")
        .transform()
        .SetLocalPosition(StoreLayout::SkinPoint(StoreLayout::diamondSkinAngle));
    platform.AddChild("adSkinPoint")
        .transform()
        .SetLocalPosition(StoreLayout::SkinPoint(StoreLayout::adSkinAngle));
    root.AddChild("HeroPoint");
}

void AssembleLevelMeta(engine::GameObject& /*level*/, const level::MetaSettings& /*meta*/) {}

} // namespace game
