// Headgear, in the frame of the head slot's anchor: the bare head's middle is at (0, -0.02,
// 0.01), about 0.4 wide and 0.46 tall, its eyes at y -0.01 on its front (z 0.2).
#include "game/content/CostumeParts.hpp"

namespace game::content::costume {

using engine::Vec3;
using engine::render::MeshKind;

namespace {

// Two lenses over the eyes.
void Lenses(Parts& p, Tone tone, Vec3 size, float z, float y = -0.01f) {
    // The sign mirrors place and tilt together, so the lenses slant symmetrically. 0.085 is also
    // how far the bare eyes stand from the middle.
    for (const float s : {-1.0f, 1.0f})
        p.push_back(P(MeshKind::Sphere, {s * 0.085f, y, z}, size, tone, {0, 0, s * -12.0f}));
}

// A band around the head at eye level: a mask's strap or a helmet's visor.
MeshPart Band(Tone tone, float y, float height = 0.42f, float tilt = 0.0f) {
    // At 0.47 by 0.49 the ring is a little larger than the head, so it lies around it; its front
    // reaches z 0.012 + 0.245 = 0.257. `height` thickens the ring and `tilt` tips it about x.
    return P(MeshKind::Torus, {0, y, 0.012f}, {0.47f, height, 0.49f}, tone, {tilt, 0, 0});
}

SlotDesign CrestHelmet() { // Korvath
    // The cylinder is a thin disc turned on edge to make the crest, running front to back. Its top
    // is at 0.15 + 0.2 = 0.35, while the shell ends at 0.05 + 0.21 = 0.26, so 0.09 of it shows.
    Parts p{
        P(MeshKind::Sphere, {0, 0.05f, -0.02f}, {0.46f, 0.42f, 0.47f}, Tone::Suit),
        Band(Tone::Trim, -0.01f),
        P(MeshKind::Cylinder, {0, 0.15f, -0.04f}, {0.4f, 0.028f, 0.4f}, Tone::Trim, {0, 0, 90})};
    Lenses(p, Tone::Glow, {0.085f, 0.05f, 0.03f}, 0.235f);
    return {
        p, {}, {P(MeshKind::Octahedron, {0, 0.12f, 0.2f}, {0.09f, 0.11f, 0.05f}, Tone::Accent)}};
}

SlotDesign Hood() { // Duskren
    // The cone is tipped backwards to form the hood's peak. The dark sphere fills the face opening
    // and comes forward to z 0.225; the lenses, centred at 0.222 and 0.03 deep, reach 0.237 and so
    // still show in front of it.
    Parts p{P(MeshKind::Sphere, {0, 0.05f, -0.03f}, {0.48f, 0.46f, 0.48f}, Tone::Suit),
            P(MeshKind::Cone, {0, 0.17f, -0.2f}, {0.3f, 0.32f, 0.24f}, Tone::Suit, {-62, 0, 0}),
            P(MeshKind::Sphere, {0, 0.0f, 0.115f}, {0.37f, 0.13f, 0.22f}, Tone::Dark)};
    Lenses(p, Tone::Glow, {0.075f, 0.035f, 0.03f}, 0.222f);
    return {p, {}, {P(MeshKind::Torus, {0, -0.2f, 0}, {0.3f, 0.5f, 0.32f}, Tone::Trim)}};
}

SlotDesign HornedHelm() { // Balgrim
    // The nose guard's front is at z 0.27, just ahead of the band's 0.257; set further back it
    // would sink into the band.
    Parts p{P(MeshKind::Sphere, {0, 0.06f, -0.01f}, {0.49f, 0.45f, 0.49f}, Tone::Metal),
            Band(Tone::Suit, 0.02f, 0.5f),
            P(MeshKind::RoundedBox, {0, -0.04f, 0.245f}, {0.05f, 0.17f, 0.05f}, Tone::Metal)};
    // Turning by -58 on the right and 58 on the left points both horns outwards and up.
    for (const float s : {-1.0f, 1.0f})
        p.push_back(P(MeshKind::Cone, {s * 0.27f, 0.15f, -0.01f}, {0.1f, 0.3f, 0.1f}, Tone::Accent,
                      {0, 0, s * -58.0f}));
    Lenses(p, Tone::Glow, {0.06f, 0.03f, 0.03f}, 0.235f, 0.0f);
    return {p, {}, {P(MeshKind::Sphere, {0, 0.29f, -0.01f}, {0.09f, 0.09f, 0.09f}, Tone::Metal)}};
}

SlotDesign TuskMask() { // Gromak
    // The mask is a shallow shell over the face only: it spans z 0.01 to 0.23 and ends at y 0.16,
    // leaving the crown uncovered. The band behind it reads as its strap.
    Parts p{P(MeshKind::Sphere, {0, 0.02f, 0.12f}, {0.38f, 0.28f, 0.22f}, Tone::Accent),
            Band(Tone::Suit, 0.08f, 0.5f, -8.0f)};
    Lenses(p, Tone::Glow, {0.07f, 0.05f, 0.03f}, 0.225f, 0.01f);
    for (const float s : {-1.0f, 1.0f})
        p.push_back(P(MeshKind::Cone, {s * 0.09f, -0.15f, 0.2f}, {0.05f, 0.14f, 0.05f},
                      Tone::Accent, {-10, 0, s * 10.0f}));
    return {p, {}, {P(MeshKind::Wedge, {0, 0.1f, -0.25f}, {0.12f, 0.2f, 0.1f}, Tone::Trim)}};
}

SlotDesign WingedHelmet() { // Tessaro
    // One wide glowing visor takes the place of the two lenses. It reaches z 0.23 against the
    // shell's 0.215, so only a thin front slice stands out.
    Parts p{P(MeshKind::Sphere, {0, 0.05f, -0.02f}, {0.46f, 0.42f, 0.47f}, Tone::Suit),
            P(MeshKind::Sphere, {0, -0.01f, 0.12f}, {0.38f, 0.12f, 0.22f}, Tone::Glow)};
    // Swept-back wings.
    for (const float s : {-1.0f, 1.0f})
        p.push_back(P(MeshKind::Wedge, {s * 0.25f, 0.1f, -0.1f}, {0.035f, 0.24f, 0.4f}, Tone::Trim,
                      {-35, 180, s * -18.0f}));
    return {p, {}, {P(MeshKind::Torus, {0, -0.2f, 0}, {0.3f, 0.5f, 0.32f}, Tone::Trim)}};
}

SlotDesign Tiara() { // Mirelle
    Parts p{P(MeshKind::Sphere, {0, -0.005f, 0.115f}, {0.36f, 0.1f, 0.22f}, Tone::Suit),
            P(MeshKind::Torus, {0, 0.12f, 0.0f}, {0.43f, 0.3f, 0.46f}, Tone::Metal, {-14, 0, 0})};
    Lenses(p, Tone::Glow, {0.07f, 0.04f, 0.025f}, 0.215f);
    p.push_back(P(MeshKind::Octahedron, {0, 0.21f, 0.2f}, {0.12f, 0.14f, 0.05f}, Tone::Accent));
    // The same gem again, turned by 45 degrees through the first, so that together they read as a
    // star. Move or resize both alike.
    p.push_back(
        P(MeshKind::Octahedron, {0, 0.21f, 0.2f}, {0.12f, 0.14f, 0.05f}, Tone::Accent, {0, 0, 45}));
    // The ring belongs at the ponytail. The head's middle is at y 0.24 in the bone's frame and
    // -0.02 here, so the bare body's ponytail at y 0.22 comes to about -0.04 here, at the same z
    // of -0.27.
    return {p,
            {},
            {P(MeshKind::Torus, {0, 0.0f, -0.27f}, {0.12f, 0.5f, 0.12f}, Tone::Metal, {65, 0, 0})}};
}

SlotDesign VisorHelm() { // Nyssra
    Parts p{P(MeshKind::Sphere, {0, 0.02f, 0.0f}, {0.49f, 0.5f, 0.5f}, Tone::Suit),
            P(MeshKind::Sphere, {0, 0.0f, 0.16f}, {0.38f, 0.15f, 0.2f}, Tone::Glow),
            P(MeshKind::Wedge, {0, 0.26f, -0.08f}, {0.05f, 0.18f, 0.36f}, Tone::Trim)};
    // Discs over the ears: the shell is 0.49 wide, so x 0.245 is its very side, and the quarter
    // turn makes the flat faces look outwards. A disc looks the same from both ends, so the turn
    // needs no mirroring.
    for (const float s : {-1.0f, 1.0f})
        p.push_back(P(MeshKind::Cylinder, {s * 0.245f, 0.0f, 0}, {0.13f, 0.03f, 0.13f}, Tone::Trim,
                      {0, 0, 90}));
    return {p, {}, {P(MeshKind::Torus, {0, -0.2f, 0}, {0.3f, 0.5f, 0.32f}, Tone::Glow)}};
}

} // namespace

// The style's headgear alone decides; the hero's type is not read, so heroes whose styles name the
// same headgear get the same design.
SlotDesign HeadDesign(CharacterType, const HeroStyle& style) {
    switch (style.headgear) {
    case Headgear::CrestHelmet:
        return CrestHelmet();
    case Headgear::Hood:
        return Hood();
    case Headgear::HornedHelm:
        return HornedHelm();
    case Headgear::TuskMask:
        return TuskMask();
    case Headgear::WingedHelmet:
        return WingedHelmet();
    case Headgear::Tiara:
        return Tiara();
    case Headgear::VisorHelm:
        return VisorHelm();
    }
    // Reached only by a value outside the listed headgear, so that a design is still returned.
    return CrestHelmet();
}

} // namespace game::content::costume
