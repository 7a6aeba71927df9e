/*
 * Builds a catalogue in which every name is registered with a builder that does nothing. Pieces
 * get one name for each pairing of hero and body part, and blocks get the mesh kinds' names plus
 * three obstacles.
 */
#include "fuzz/level_content_names.hpp"

#include "engine/render/primitive_meshes.hpp"
#include "game/core/BodyParts.hpp"
#include "game/core/CharacterType.hpp"

#include <fmt/format.h>

namespace fuzz {

using game::content::ContentKind;

game::content::ContentCatalogue LevelContentNames() {
    game::content::ContentCatalogue names;
    const auto nothing = [](engine::GameObject&, const game::content::LookOptions&) {};
    for (const game::CharacterType hero : game::kAllCharacters)
        for (int s = 0; s < game::kBodyPartCount; ++s)
            names.Register(ContentKind::Piece,
                           fmt::format("{}/{}", game::CharacterName(hero),
                                       game::BodyPartName(static_cast<game::BodyParts>(s))),
                           nothing);
    // A mesh kind's name is registered with underscores for spaces, so "a b" would become "a_b"; a
    // level file has to use that spelling.
    for (int k = 0; k < engine::render::kMeshKindCount; ++k) {
        std::string name(engine::render::MeshKindName(static_cast<engine::render::MeshKind>(k)));
        for (char& c : name)
            if (c == ' ') c = '_';
        names.Register(ContentKind::Block, std::move(name), nothing);
    }
    // Obstacles are not mesh kinds, so they are listed by hand.
    for (const char* obstacle : {"barrier", "spikes", "pillar"})
        names.Register(ContentKind::Block, obstacle, nothing);
    return names;
}

} // namespace fuzz
