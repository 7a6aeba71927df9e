// The heroes' content: each hero's body, its gate head, and per slot its costume piece on the
// track and its look in the slot, in any of its three skins, all from the same costume design.
#include "engine/scene/game_object.hpp"
#include "game/content/BareBody.hpp"
#include "game/content/CostumeLooks.hpp"
#include "game/content/GameContent.hpp"
#include "game/content/HeroBody.hpp"
#include "game/content/HeroPieces.hpp"

#include <fmt/format.h>

namespace game::content {

void RegisterHeroContent(ContentCatalogue& catalogue) {
    for (const CharacterType hero : kAllCharacters) {
        const std::string name(CharacterName(hero));
        catalogue.Register(ContentKind::Body, name,
                           [hero](engine::GameObject& under, const LookOptions& o) {
                               HeroBodyOptions options;
                               options.skin = o.skin;
                               BuildHeroBody(under, hero, options);
                           });
        catalogue.Register(ContentKind::GateHead, name,
                           [hero](engine::GameObject& under, const LookOptions& o) {
                               BuildGateHead(under, hero, o.skin);
                           });
        for (int s = 0; s < kBodyPartCount; ++s) {
            const auto slot = static_cast<BodyParts>(s);
            const std::string look = fmt::format("{}/{}", name, BodyPartName(slot));
            catalogue.Register(ContentKind::Piece, look,
                               [hero, slot](engine::GameObject& under, const LookOptions& o) {
                                   BuildPiece(under, hero, slot, o.skin, o.skinRenderers);
                               });
            catalogue.Register(ContentKind::SlotLook, look,
                               [hero, slot](engine::GameObject& under, const LookOptions& o) {
                                   BuildSlotLook(under, hero, slot, o.skin, o.skinRenderers);
                               });
        }
    }
}

} // namespace game::content
