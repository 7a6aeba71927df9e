// The torso's pieces: chest with emblem and cape, waist, trunks and belt, shoulders. Each in
// the frame of its slot's anchor (CostumeLooks.cpp's SpotOf): the chest's anchor is the middle of
// the bare chest, the waist's the middle of the bare belly, the trunks' the middle of the
// pelvis, a shoulder's the shoulder joint.
#include "game/content/CostumeParts.hpp"

namespace game::content::costume {

using engine::Vec3;
using engine::render::MeshKind;

namespace {

// On the chest's front, about where the sternum is.
constexpr float kChestFront = 0.17f;

Parts EmblemOf(Emblem emblem, float b) {
    // Depth follows the bulk of the chest, plus 0.01 to lift the emblem off it: a bulk of 1 gives
    // 0.18, a bulk of 1.2 gives 0.214. Most emblem shapes keep a fixed width and height, so only
    // their distance from the spine changes with the build.
    const float z = kChestFront * b + 0.01f;
    switch (emblem) {
    case Emblem::Sunburst: // a gold disc in a red ring, a red peak rising in it
        // A quarter turn about x brings the flat side of the disc and the ring round to face
        // forward. The small steps in z put each layer in front of the one before, so they do not
        // lie in the same plane.
        return {
            P(MeshKind::Cylinder, {0, 0.02f, z}, {0.22f, 0.025f, 0.22f}, Tone::Accent, {90, 0, 0}),
            P(MeshKind::Torus, {0, 0.02f, z + 0.005f}, {0.24f, 0.3f, 0.24f}, Tone::Trim,
              {90, 0, 0}),
            P(MeshKind::Cone, {0, 0.03f, z + 0.02f}, {0.12f, 0.13f, 0.02f}, Tone::Trim)};
    case Emblem::Crescent: // a silver moon, cut by a disc of the suit
        // The second disc has the suit's tone, is shifted by 0.05 in x and 0.02 in y, and sits
        // 0.012 further forward. It covers part of the silver disc and what is left showing is the
        // crescent, so the shift sets how thick the moon looks.
        return {P(MeshKind::Cylinder, {0, 0.03f, z}, {0.2f, 0.02f, 0.2f}, Tone::Accent, {90, 0, 0}),
                P(MeshKind::Cylinder, {0.05f, 0.05f, z + 0.012f}, {0.17f, 0.02f, 0.17f}, Tone::Suit,
                  {90, 0, 0})};
    case Emblem::Rivets:
        // This shell scales with bulk because it covers the whole chest, unlike the small boss in
        // front of it.
        return {P(MeshKind::Sphere, {0, 0.0f, 0.03f}, {0.58f * b, 0.37f, 0.35f * b}, Tone::Metal),
                P(MeshKind::Sphere, {0, 0.03f, z + 0.03f}, {0.1f, 0.1f, 0.05f}, Tone::Accent)};
    case Emblem::Claw:
        return {P(MeshKind::Torus, {0, 0.17f, 0.0f}, {0.38f * b, 0.3f, 0.36f * b}, Tone::Accent,
                  {-12, 0, 0}),
                P(MeshKind::Cone, {0, 0.04f, z + 0.03f}, {0.07f, 0.18f, 0.07f}, Tone::Accent,
                  {0, 0, 180})};
    case Emblem::Bolt:
        // The two slanted bars sit 0.05 above and below the short crossbar and 0.02 to either side
        // of it, which together read as a zigzag. All three share one depth, in front of the disc.
        return {
            P(MeshKind::Cylinder, {0, 0.02f, z}, {0.24f, 0.025f, 0.24f}, Tone::Trim, {90, 0, 0}),
            P(MeshKind::Box, {0.02f, 0.07f, z + 0.02f}, {0.045f, 0.1f, 0.02f}, Tone::Accent,
              {0, 0, -25}),
            P(MeshKind::Box, {0, 0.02f, z + 0.02f}, {0.09f, 0.035f, 0.02f}, Tone::Accent),
            P(MeshKind::Box, {-0.02f, -0.03f, z + 0.02f}, {0.045f, 0.1f, 0.02f}, Tone::Accent,
              {0, 0, -25})};
    case Emblem::Star:
        // Two equal octahedra in the same place, one turned by 45 degrees about the viewing axis,
        // give the star eight points.
        return {
            P(MeshKind::Octahedron, {0, 0.03f, z}, {0.2f, 0.22f, 0.06f}, Tone::Accent),
            P(MeshKind::Octahedron, {0, 0.03f, z}, {0.2f, 0.22f, 0.06f}, Tone::Accent, {0, 0, 45})};
    case Emblem::Core:
        return {
            P(MeshKind::Torus, {0, 0.03f, z}, {0.2f, 0.4f, 0.2f}, Tone::Metal, {90, 0, 0}),
            P(MeshKind::Cylinder, {0, 0.03f, z}, {0.13f, 0.02f, 0.13f}, Tone::Glow, {90, 0, 0})};
    }
    return {};
}

// Hangs from the shoulders (anchor y 0.16) behind the back; `length` from the shoulders down.
Parts CapeOf(Cape cape, float b) {
    // The centre is half the length below 0.16, so the top edge stays at the shoulders whatever
    // the length: 1.08 puts the centre at -0.38 and the hem at -0.92, before the tilt. The 7
    // degrees about x swing the hem backwards, away from the legs.
    const auto sheet = [&](float length, float width) {
        return P(MeshKind::Frustum, {0, 0.16f - length / 2.0f, -0.21f * b - 0.02f},
                 {width * b, length, 0.05f}, Tone::Trim, {7, 0, 0});
    };
    switch (cape) {
    case Cape::None:
        return {};
    case Cape::Long:
        return {sheet(1.08f, 0.8f)};
    case Cape::Scalloped: {
        Parts p{sheet(1.16f, 0.9f)};
        // Three cones, turned point down, hang along the hem. The sheet of 1.16 ends at about
        // -1.0, so their centres at -1.02 straddle its edge, and their z lies further back than
        // the sheet's centre because of the tilt. A new length or tilt needs new cone positions.
        for (const float s : {-1.0f, 0.0f, 1.0f})
            p.push_back(P(MeshKind::Cone, {s * 0.28f * b, -1.02f, -0.34f * b}, {0.2f, 0.2f, 0.05f},
                          Tone::Trim, {7, 0, 180}));
        return p;
    }
    case Cape::Short: // a capelet over the shoulders
        return {sheet(0.56f, 0.86f)};
    }
    return {};
}

} // namespace

// Everything comes from the style, not from the hero. The two torso shapes lead the list, so early
// stages fill out the body before the emblem: with Emblem::Star there are four parts, and half of
// them are just the torso.
SlotDesign ChestDesign(CharacterType, const HeroStyle& style) {
    const float b = style.bulk;
    Parts look{P(MeshKind::Frustum, {0, -0.035f, -0.02f}, {0.68f * b, 0.42f, 0.37f * b}, Tone::Suit,
                 {0, 0, 180}),
               P(MeshKind::Sphere, {0, 0.0f, 0.0f}, {0.6f * b, 0.39f, 0.36f * b}, Tone::Suit)};
    for (const MeshPart& e : EmblemOf(style.emblem, b))
        look.push_back(e);
    // A collar where the cape is fastened, or a plain neckline.
    Parts cap{P(MeshKind::Torus, {0, 0.2f, -0.02f}, {0.34f * b, 0.6f, 0.3f * b}, Tone::Trim)};
    // The neck ring is there for every hero; the two clasps are added only when there is a cape
    // for them to hold.
    if (style.cape != Cape::None) {
        for (const float s : {-1.0f, 1.0f})
            cap.push_back(
                P(MeshKind::Sphere, {s * 0.2f * b, 0.15f, 0.1f}, Vec3{0.08f}, Tone::Accent));
    }
    // The cape goes into its own list, so its parts are counted apart from the chest's and do not
    // change how many chest parts a stage shows. Cape::None leaves that list empty.
    return {look, CapeOf(style.cape, b), cap};
}

SlotDesign WaistDesign(CharacterType hero, const HeroStyle& style) {
    const float b = style.bulk;
    Parts look{
        P(MeshKind::Capsule, {0, -0.02f, -0.02f}, {0.36f * b, 0.15f, 0.26f * b}, Tone::Suit)};
    // Details are placed at this depth or slightly beyond it, so they stand out from the front of
    // the belly and follow the hero's bulk.
    const float z = 0.1f * b;
    switch (hero) {
    case CharacterType::Balgrim: // banded plates
        look.push_back(P(MeshKind::RoundedBox, {0, 0.0f, z}, {0.3f * b, 0.2f, 0.08f}, Tone::Metal));
        break;
    case CharacterType::Gromak: // a crossing strap
        // The 35 degrees tip the strap's upper end towards -x, the hero's left; Tessaro's sash at
        // -40 leans the other way. The waist has no left and right version, so these turns are
        // used as written.
        look.push_back(P(MeshKind::RoundedBox, {0, 0.0f, z + 0.015f}, {0.06f, 0.36f, 0.04f},
                         Tone::Trim, {0, 0, 35}));
        break;
    case CharacterType::Nyssra: // glowing ribs
        for (const float y : {0.04f, -0.06f})
            look.push_back(P(MeshKind::Box, {0, y, z + 0.02f}, {0.2f, 0.025f, 0.03f}, Tone::Glow));
        break;
    case CharacterType::Tessaro: // a white sash across
        look.push_back(
            P(MeshKind::RoundedBox, {0, 0.0f, z}, {0.07f, 0.34f, 0.05f}, Tone::Trim, {0, 0, -40}));
        break;
    default:
        break;
    }
    return {look, {}, {}};
}

SlotDesign TrunksDesign(CharacterType hero, const HeroStyle& style) {
    const float b = style.bulk;
    Parts look;
    if (hero == CharacterType::Mirelle) { // a short flared skirt
        look.push_back(
            P(MeshKind::Frustum, {0, -0.03f, 0}, {0.58f * b, 0.24f, 0.44f * b}, Tone::Trim));
    } else if (hero == CharacterType::Gromak) { // a hide loincloth
        look.push_back(
            P(MeshKind::RoundedBox, {0, 0.01f, 0}, {0.41f * b, 0.2f, 0.28f * b}, Tone::Suit));
        look.push_back(
            P(MeshKind::RoundedBox, {0, -0.15f, 0.13f * b}, {0.2f, 0.24f, 0.03f}, Tone::Suit));
    } else {
        // These two heroes, and Gromak in the branch above, wear trunks in the suit's tone. The
        // test for the belt below names the same three, so a hero added here has to be added there
        // too, or belt and trunks end up in one colour.
        const bool plain = hero == CharacterType::Nyssra || hero == CharacterType::Duskren;
        look.push_back(P(MeshKind::RoundedBox, {0, 0.0f, 0}, {0.41f * b, 0.21f, 0.28f * b},
                         plain ? Tone::Suit : Tone::Trim));
    }
    // The belt and its buckle: in the suit's colour, unless the trunks are.
    const bool suitTrunks = hero == CharacterType::Nyssra || hero == CharacterType::Duskren ||
                            hero == CharacterType::Gromak;
    const Tone belt = suitTrunks ? Tone::Metal : Tone::Suit;
    // Slightly wider and deeper than the trunks (0.43 and 0.3 against 0.41 and 0.28, times bulk),
    // so the belt shows outside them instead of being buried.
    look.push_back(P(MeshKind::RoundedBox, {0, 0.115f, 0}, {0.43f * b, 0.065f, 0.3f * b}, belt));
    // The buckle's z is half the belt's depth of 0.3 * b, which centres it on the belt's front for
    // every bulk.
    look.push_back(P(MeshKind::RoundedBox, {0, 0.115f, 0.15f * b}, {0.12f, 0.09f, 0.04f},
                     hero == CharacterType::Nyssra ? Tone::Glow : Tone::Accent));
    return {look, {}, {}};
}

// Each style is a rounded cap followed by one detail, so half share shows the cap alone. Positive
// x and negative turns about z both lead outwards on the right shoulder, and mirroring flips the
// two together for the left.
SlotDesign ShoulderDesign(CharacterType, const HeroStyle& style) {
    const float b = style.bulk;
    Parts look;
    switch (style.shoulders) {
    case Shoulders::Pads:
        // Cap and rim share the turn of -18 so that the ring follows the pad's edge; change them
        // together.
        look = {P(MeshKind::Sphere, {0.03f, 0.0f, 0}, {0.3f * b, 0.22f, 0.3f * b}, Tone::Suit,
                  {0, 0, -18}),
                P(MeshKind::Torus, {0.04f, -0.04f, 0}, {0.29f * b, 0.3f, 0.29f * b}, Tone::Trim,
                  {0, 0, -18})};
        break;
    case Shoulders::Plates:
        // The second plate sits lower, further out and more steeply turned than the first, so the
        // pair overlaps down the arm.
        look = {P(MeshKind::Sphere, {0.04f, 0.03f, 0}, {0.38f * b, 0.2f, 0.36f * b}, Tone::Metal,
                  {0, 0, -15}),
                P(MeshKind::Sphere, {0.09f, -0.07f, 0}, {0.33f * b, 0.16f, 0.33f * b}, Tone::Suit,
                  {0, 0, -32})};
        break;
    case Shoulders::Spikes:
        look = {P(MeshKind::Sphere, {0.03f, 0.0f, 0}, {0.32f * b, 0.24f, 0.32f * b}, Tone::Suit,
                  {0, 0, -15}),
                P(MeshKind::Cone, {0.08f, 0.14f, 0.0f}, {0.1f, 0.26f, 0.1f}, Tone::Accent,
                  {0, 0, -30})};
        break;
    case Shoulders::Blades:
        look = {P(MeshKind::Sphere, {0.03f, 0.0f, 0}, {0.3f * b, 0.22f, 0.3f * b}, Tone::Suit,
                  {0, 0, -18}),
                P(MeshKind::Wedge, {0.07f, 0.13f, -0.05f}, {0.04f, 0.22f, 0.24f}, Tone::Trim,
                  {0, 0, -20})};
        break;
    }
    return {look, {}, {}};
}

} // namespace game::content::costume
