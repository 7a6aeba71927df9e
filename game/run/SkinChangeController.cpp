/*
 * Looks up the hero's saved skin choice once and puts the matching material on the mesh renderers
 * of the listed objects.
 */
#include "game/run/SkinChangeController.hpp"

#include "engine/render_scene/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/SkinMaterial.hpp"
#include "game/run/CharacterSwitcher.hpp"
#include "game/save/SLS.hpp"
#include "game/save/StoreSkinData.hpp"

namespace game {

void SkinChangeController::Start() {
    // Without save data, or when no skin is found below, the model keeps the materials it already
    // has.
    if (!SLS::Data()) return;
    const SkinMaterial skins{CharacterType, freeSkin, diamondSkin, adSkin};
    const engine::render::Material* skin =
        SkinUsedBy(skins, CharacterSwitcher::GetDataByCharacter(CharacterType).SkinUsedByNow);
    if (!skin) return;
    for (const auto& holder : HeroPartsRenderer)
        if (const engine::GameObject* o = holder.Get())
            for (auto* renderer : o->GetComponents<engine::render::MeshRenderer>())
                renderer->SetMaterial(*skin);
}

} // namespace game
