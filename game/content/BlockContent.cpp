#include "game/content/GameContent.hpp"
#include "game/content/MeshPieces.hpp"

#include <string>

namespace game::content {

void RegisterBlockContent(ContentCatalogue& catalogue) {
    for (int k = 0; k < engine::render::kMeshKindCount; ++k) {
        const auto kind = static_cast<engine::render::MeshKind>(k);
        std::string name(engine::render::MeshKindName(kind));
        for (char& c : name)
            if (c == ' ') c = '_';
        catalogue.Register(ContentKind::Block, std::move(name),
                           [kind](engine::GameObject& under, const LookOptions& o) {
                               AddMesh(under, "Mesh", kind, o.offset, o.size, Plain(o.color));
                           });
    }
}

} // namespace game::content
