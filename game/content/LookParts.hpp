#pragma once
// A look as data: mesh parts placed in a frame (a bone's, an anchor's), each painted in one of
// a palette's tones. The same parts build a slot's look on the body, the piece lying on the
// track (bigger, about its middle) and the head above a gate, so the three always match.

#include "engine/core/math.hpp"
#include "engine/render/material.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "game/content/HeroStyle.hpp"

#include <vector>

namespace engine {
class GameObject;
}

namespace game::content {

// The palette's roles. Suit is the tone the skin material paints (SkinChangeController and the
// pieces' re-dressing put the skin on exactly these meshes).
enum class Tone { Suit, Trim, Accent, Metal, Dark, Glow, Skin, Hair, Base, Eye };

struct MeshPart {
    engine::render::MeshKind mesh = engine::render::MeshKind::Sphere;
    engine::Vec3 at{0.0f};    // centre in the look's frame
    engine::Vec3 size{1.0f};  // the mesh's scale
    engine::Vec3 euler{0.0f}; // degrees, applied z, x, y
    Tone tone = Tone::Suit;
};

using Parts = std::vector<MeshPart>;

engine::render::Material MaterialFor(Tone tone, const HeroPalette& palette);

// The smallest box holding every part (their scaled unit bounds, turned).
struct PartBounds {
    engine::Vec3 min{0.0f};
    engine::Vec3 max{0.0f};
    engine::Vec3 Centre() const { return (min + max) * 0.5f; }
    engine::Vec3 Extent() const { return max - min; }
};
PartBounds BoundsOf(const Parts& parts);

// How parts go under an object: moved by `offset` (in the look's frame), then scaled about the
// frame's origin by `scale`.
struct Placement {
    engine::Vec3 offset{0.0f};
    float scale = 1.0f;
    float glow = 0.0f; // share of each part's colour added as glow (pieces on the track)
};

// One child per part, named "<name><i>"; appends the objects painted in Tone::Suit to
// `suitMeshes` when it is given.
void AddParts(engine::GameObject& under, const char* name, const Parts& parts,
              const HeroPalette& palette, const Placement& placement = {},
              std::vector<engine::GameObject*>* suitMeshes = nullptr);

} // namespace game::content
