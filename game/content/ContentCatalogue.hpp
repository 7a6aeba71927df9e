#pragma once
// The content catalogue: content names to builders. Level files name content (a piece's look
// per hero, a block's shape), and the level check refuses a name the catalogue lacks, so a
// scene is never built with a look that silently falls back to something else. Builders make
// meshes (and later effects) under the object they are given; they are made in code.
//
// Names by kind:
//   Body      "Korvath"         a hero's bare body
//   SlotLook  "Korvath/Head"    what a hero's slot shows once filled, in the options' skin
//   Piece     "Korvath/Head"    a hero's version of a costume piece lying on the track
//   GateHead  "Korvath"         the head floating above a hero's gate
//   Block     "rounded_box"     a shape of obstacle layouts and decorations, sized and coloured
//                               by the options
//   Effect    "VfxOnGet"        particle effects, by the field each fills (EffectNames.hpp)
//   Animator  "Hero"            an Animator playing that controller (Animations.hpp)
//   Clip      "Hero/Run"        a legacy clip player playing that clip (Animations.hpp)

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "game/core/SkinType.hpp"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace game::content {

enum class ContentKind { Body, SlotLook, Piece, GateHead, Block, Effect, Animator, Clip };
inline constexpr std::size_t kContentKindCount = 8;

// "hero body", "slot look", ...: how messages name a kind.
std::string_view KindName(ContentKind kind);

// What a build may vary besides the name.
struct LookOptions {
    SkinType skin = SkinType::FreeSkin;           // hero content: which of the hero's three skins
    engine::Vec3 offset{0.0f};                    // blocks: where under the parent
    engine::Vec3 size{1.0f};                      // blocks: the size the level gives
    engine::Color color = engine::Color::White(); // blocks: the colour the level gives
    // Hero content: where to list the objects whose mesh renderers wear the hero's skin
    // material (a piece's RendererToChangeSkin); left out, nothing is listed.
    std::vector<engine::GameObject*>* skinRenderers = nullptr;
};

// Builds under `under` (children and components); never changes `under` itself.
using Builder = std::function<void(engine::GameObject& under, const LookOptions& options)>;

class ContentCatalogue {
  public:
    // A name registered twice keeps the later builder.
    void Register(ContentKind kind, std::string name, Builder builder);

    bool Has(ContentKind kind, std::string_view name) const;
    // Builds the named content under `under`; false, with nothing built, for a name it lacks.
    bool Build(ContentKind kind, std::string_view name, engine::GameObject& under,
               const LookOptions& options = {}) const;
    // Every name of a kind, sorted.
    std::vector<std::string> Names(ContentKind kind) const;

  private:
    using Entries = std::map<std::string, Builder, std::less<>>;
    const Entries& Of(ContentKind kind) const { return entries_[static_cast<std::size_t>(kind)]; }

    std::array<Entries, kContentKindCount> entries_;
};

} // namespace game::content
