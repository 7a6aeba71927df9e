// The heroes' content: each hero's bare body, its gate head, and per slot its costume piece on
// the track and its look in the slot, in any of its three skins.
#include "engine/render_scene/blob_shadow_caster.hpp"
#include "engine/scene/game_object.hpp"
#include "game/content/GameContent.hpp"
#include "game/content/HeroLooks.hpp"
#include "game/content/MeshPieces.hpp"

#include <fmt/format.h>

namespace game::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::render::Material;
using engine::render::MeshKind;

void BuildBody(GameObject& body, CharacterType hero, SkinType skin) {
    const auto palette = PaletteOf(hero, skin);
    AddMesh(body, "Torso", MeshKind::Capsule, {0.0f, 1.0f, 0.0f}, {0.7f, 1.0f, 0.5f},
            Plain(palette.skin));
    AddMesh(body, "HeadBare", MeshKind::Sphere, {0.0f, 1.85f, 0.0f}, {0.5f, 0.5f, 0.5f},
            Plain(palette.skin));
    body.AddComponent<engine::render::BlobShadowCaster>(0.6f, 0.45f);
}

// A piece of the costume: the slot's shape in the hero's suit or trim colour, a little aglow.
void BuildPiece(GameObject& look, BodyParts slot, CharacterType hero, SkinType skin) {
    const auto palette = PaletteOf(hero, skin);
    const auto shape = PieceShapeOf(slot);
    const bool trim = slot == BodyParts::Boot_Left || slot == BodyParts::Boot_Right ||
                      slot == BodyParts::Hand_Left || slot == BodyParts::Hand_Rigt ||
                      slot == BodyParts::Trusi;
    Material m = Plain(trim ? palette.trim : palette.suit, 0.6f);
    m.emissive = Color{m.baseColor.r * 0.15f, m.baseColor.g * 0.15f, m.baseColor.b * 0.15f, 1.0f};
    AddMesh(look, "Mesh", shape.mesh, {}, shape.size, m);
}

} // namespace

void RegisterHeroContent(ContentCatalogue& catalogue) {
    for (const CharacterType hero : kAllCharacters) {
        const std::string name(CharacterName(hero));
        catalogue.Register(
            ContentKind::Body, name,
            [hero](GameObject& under, const LookOptions& o) { BuildBody(under, hero, o.skin); });
        catalogue.Register(ContentKind::GateHead, name,
                           [hero](GameObject& under, const LookOptions& o) {
                               BuildPiece(under, BodyParts::Head, hero, o.skin);
                           });
        for (int s = 0; s < kBodyPartCount; ++s) {
            const auto slot = static_cast<BodyParts>(s);
            const auto build = [hero, slot](GameObject& under, const LookOptions& o) {
                BuildPiece(under, slot, hero, o.skin);
            };
            const std::string look = fmt::format("{}/{}", name, BodyPartName(slot));
            catalogue.Register(ContentKind::Piece, look, build);
            catalogue.Register(ContentKind::SlotLook, look, build);
        }
    }
}

} // namespace game::content
