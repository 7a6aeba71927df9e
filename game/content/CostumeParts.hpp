#pragma once
// The builders behind DesignOf, one file per region of the body (CostumeHead.cpp,
// CostumeTorso.cpp, CostumeLimbs.cpp), and the small shape helpers they share. Right-hand
// pieces are designed on the right (+x) and mirrored for the left.

#include "game/content/CostumeLooks.hpp"
#include "game/content/HeroStyle.hpp"

namespace game::content::costume {

inline MeshPart P(engine::render::MeshKind kind, engine::Vec3 at, engine::Vec3 size, Tone tone,
                  engine::Vec3 euler = {}) {
    return {kind, at, size, euler, tone};
}

// Across the body's middle (x = 0): positions and turns mirrored.
Parts Mirrored(Parts parts);

SlotDesign HeadDesign(CharacterType hero, const HeroStyle& style);
SlotDesign ChestDesign(CharacterType hero, const HeroStyle& style);
SlotDesign WaistDesign(CharacterType hero, const HeroStyle& style);
SlotDesign TrunksDesign(CharacterType hero, const HeroStyle& style);
// The right-hand ones; DesignOf mirrors them for the left.
SlotDesign ShoulderDesign(CharacterType hero, const HeroStyle& style);
SlotDesign ArmDesign(CharacterType hero, const HeroStyle& style);
SlotDesign HandDesign(CharacterType hero, const HeroStyle& style);
SlotDesign LegDesign(CharacterType hero, const HeroStyle& style);
SlotDesign BootDesign(CharacterType hero, const HeroStyle& style);

} // namespace game::content::costume
