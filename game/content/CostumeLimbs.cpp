// The limbs' pieces, designed for the right side: sleeves, gauntlets, leg guards and boots.
// Frames: a sleeve's anchor is the middle of the upper arm, a gauntlet's sits on the forearm
// with the fist 0.09 below it, a leg's is the middle of the thigh, a boot's the middle of the
// shin's lower part with the foot 0.13 below it.
#include "game/content/CostumeParts.hpp"

namespace game::content::costume {

using engine::Vec3;
using engine::render::MeshKind;

// The plain sleeve comes first and the hero's detail after it, because PartsAtStage keeps the
// leading parts: at a share of 0.5 these two parts are cut to one, the bare sleeve. Bulk scales x
// and z but not y, so a bulkier hero gets a thicker sleeve of the same length, which still fits
// the one offset SpotOf gives.
SlotDesign ArmDesign(CharacterType hero, const HeroStyle& style) {
    const float b = style.bulk;
    Parts look{P(MeshKind::Capsule, {0, 0.0f, 0}, {0.19f * b, 0.18f, 0.19f * b}, Tone::Suit)};
    switch (hero) {
    case CharacterType::Gromak: // a studded hide bracer over the bare arm
    case CharacterType::Balgrim:
        look.push_back(P(MeshKind::Torus, {0, -0.06f, 0}, {0.24f * b, 0.8f, 0.24f * b},
                         hero == CharacterType::Gromak ? Tone::Trim : Tone::Metal));
        break;
    case CharacterType::Nyssra: // a glowing seam down the outside
        // The offset grows with bulk just as the sleeve's width does, so the seam stays at the
        // sleeve's side on every build.
        look.push_back(P(MeshKind::Capsule, {0.085f * b, 0, 0}, {0.03f, 0.13f, 0.05f}, Tone::Glow));
        break;
    case CharacterType::Tessaro:
        look.push_back(
            P(MeshKind::Torus, {0, 0.06f, 0}, {0.22f * b, 0.35f, 0.22f * b}, Tone::Trim));
        break;
    default:
        look.push_back(P(MeshKind::Torus, {0, -0.1f, 0}, {0.21f * b, 0.3f, 0.21f * b}, Tone::Trim));
        break;
    }
    return {look, {}, {}};
}

SlotDesign HandDesign(CharacterType hero, const HeroStyle& style) {
    const float b = style.bulk;
    // Balgrim has no case in the switch below; the metal glove is his whole difference.
    const Tone glove = hero == CharacterType::Balgrim ? Tone::Metal : Tone::Trim;
    Parts look{
        P(MeshKind::RoundedBox, {0, -0.09f, 0.01f}, {0.135f * b, 0.155f, 0.145f * b}, glove),
        P(MeshKind::Cylinder, {0, 0.09f, 0}, {0.2f * b, 0.13f, 0.2f * b}, Tone::Suit),
    };
    switch (hero) {
    case CharacterType::Duskren: // a silver band at the cuff
        look.push_back(
            P(MeshKind::Torus, {0, 0.2f, 0}, {0.28f * b, 0.3f, 0.28f * b}, Tone::Accent));
        break;
    case CharacterType::Gromak: // a spiked cuff
        // Turning the cone by -90 about z lays it on its side. Mirroring makes that +90 at x =
        // -0.12 * b, so the spike points away from the body on both hands.
        look.push_back(P(MeshKind::Cone, {0.12f * b, 0.06f, 0}, {0.06f, 0.14f, 0.06f}, Tone::Accent,
                         {0, 0, -90}));
        break;
    case CharacterType::Nyssra:
        look.push_back(
            P(MeshKind::Torus, {0, -0.01f, 0}, {0.22f * b, 0.3f, 0.22f * b}, Tone::Glow));
        break;
    case CharacterType::Korvath:
    case CharacterType::Mirelle:
        look.push_back(P(MeshKind::Torus, {0, 0.2f, 0}, {0.28f * b, 0.3f, 0.28f * b}, Tone::Metal));
        break;
    default:
        break;
    }
    return {look, {}, {}};
}

SlotDesign LegDesign(CharacterType hero, const HeroStyle& style) {
    const float b = style.bulk;
    Parts look{P(MeshKind::Capsule, {0, -0.03f, 0}, {0.235f * b, 0.27f, 0.235f * b}, Tone::Suit)};
    switch (hero) {
    case CharacterType::Balgrim:
        look.push_back(
            P(MeshKind::RoundedBox, {0, -0.04f, 0.08f}, {0.2f * b, 0.36f, 0.1f}, Tone::Metal));
        break;
    case CharacterType::Tessaro: // a white stripe down the outside
        look.push_back(P(MeshKind::Capsule, {0.1f * b, 0, 0}, {0.05f, 0.2f, 0.12f}, Tone::Trim));
        break;
    case CharacterType::Nyssra:
        look.push_back(P(MeshKind::Capsule, {0.105f * b, 0, 0}, {0.03f, 0.18f, 0.05f}, Tone::Glow));
        break;
    default:
        break;
    }
    return {look, {}, {}};
}

// The hero is not used: style.boots picks the shape and style.bulk the width. Each list starts
// with shaft and foot, so a three-part boot at half share (1.5, rounded up to 2) already has its
// whole outline and lacks only the trimming.
SlotDesign BootDesign(CharacterType, const HeroStyle& style) {
    const float b = style.bulk;
    const auto foot = [&](Tone tone) {
        return P(MeshKind::RoundedBox, {0, -0.125f, 0.035f}, {0.165f * b, 0.13f, 0.31f}, tone);
    };
    // The bottom is fixed and only the top moves, so a taller shaft still meets the foot. A
    // cylinder's y size is half its height here: the default top of 0.14 gives a centre at 0.005
    // and a size of 0.135, reaching from -0.13 to 0.14.
    const auto shaft = [&](Tone tone, float top = 0.14f) {
        const float bottom = -0.13f;
        return P(MeshKind::Cylinder, {0, (top + bottom) / 2.0f, -0.015f},
                 {0.2f * b, (top - bottom) / 2.0f, 0.2f * b}, tone);
    };
    // Turned upside down so that the wider end faces up. The default y is 0.02 above the default
    // shaft top; a call that moves one has to move the other, as Boots::High does with 0.24 and
    // 0.26.
    const auto cuff = [&](Tone tone, float y = 0.16f) {
        return P(MeshKind::Frustum, {0, y, -0.015f}, {0.28f * b, 0.08f, 0.28f * b}, tone,
                 {0, 0, 180});
    };
    const auto wrap = [&](float y) {
        return P(MeshKind::Torus, {0, y, -0.015f}, {0.25f * b, 0.6f, 0.25f * b}, Tone::Trim);
    };
    switch (style.boots) {
    case Boots::Classic:
        return {{shaft(Tone::Trim), foot(Tone::Trim), cuff(Tone::Suit)}, {}, {}};
    case Boots::Armoured:
        return {{shaft(Tone::Suit), foot(Tone::Metal), cuff(Tone::Metal),
                 P(MeshKind::Sphere, {0, 0.25f, 0.07f}, {0.17f, 0.14f, 0.11f}, Tone::Metal)},
                {},
                {}};
    case Boots::Wrapped:
        return {{shaft(Tone::Suit, 0.08f), foot(Tone::Trim), wrap(0.04f), wrap(-0.06f)}, {}, {}};
    case Boots::Finned:
        // Mirroring leaves the fin's -20 about x alone, so both fins lean the same way, and turns
        // 180 about y into -180, which is the same facing.
        return {{shaft(Tone::Trim), foot(Tone::Trim), cuff(Tone::Suit),
                 P(MeshKind::Wedge, {0.1f * b, -0.06f, -0.08f}, {0.03f, 0.16f, 0.2f}, Tone::Accent,
                   {-20, 180, 0})},
                {},
                {}};
    case Boots::High:
        return {{shaft(Tone::Trim, 0.24f), foot(Tone::Trim), cuff(Tone::Suit, 0.26f)}, {}, {}};
    case Boots::Sleek:
        return {{shaft(Tone::Suit), foot(Tone::Trim),
                 P(MeshKind::Torus, {0, 0.12f, -0.015f}, {0.22f * b, 0.3f, 0.22f * b}, Tone::Glow)},
                {},
                {}};
    }
    return {};
}

} // namespace game::content::costume
