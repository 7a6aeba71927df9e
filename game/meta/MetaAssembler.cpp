#include "game/meta/StoreLayout.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace game {

engine::Vec3 StoreLayout::SkinPoint(float frontAngle) {
    // The front of the unturned turntable faces the camera; a point turned back by the angle
    // comes to the front when the turntable turns by it.
    return engine::EulerDegrees({0.0f, -frontAngle, 0.0f}) * engine::Vec3(0.0f, 0.0f, -skinRadius);
}

void BuildStoreScene(engine::Scene& scene) {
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

} // namespace game
