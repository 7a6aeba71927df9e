/*
 * Turns a hero and a body slot into the slot's costume parts, and says which bone those parts hang
 * on. DesignOf looks up the hero's style, passes it to the builder for that region and mirrors the
 * result for left slots, so each limb is designed once. PartsAtStage cuts a parts list down to
 * what a stage shows, and SpotOf gives the bone and offset the positions are measured from. No
 * state is kept between calls, so they can come in any order.
 */
#include "game/content/CostumeLooks.hpp"

#include "game/content/CostumeParts.hpp"

#include <algorithm>
#include <cmath>

namespace game::content {

using engine::Muscle;
using engine::Vec3;

namespace costume {

// Reflecting across x = 0 flips the turns about y and z but keeps the turn about x, whose axis is
// square to the mirror plane. Kind and size stay as they are, so a mesh that is itself uneven in x
// is moved and turned, not reflected.
Parts Mirrored(Parts parts) {
    for (MeshPart& p : parts) {
        p.at.x = -p.at.x;
        p.euler.y = -p.euler.y;
        p.euler.z = -p.euler.z;
    }
    return parts;
}

} // namespace costume

namespace {

SlotDesign MirroredDesign(SlotDesign d) {
    // All three lists have to be mirrored, or a second look or cap would stay on the right-hand
    // side.
    return {costume::Mirrored(std::move(d.look)), costume::Mirrored(std::move(d.second)),
            costume::Mirrored(std::move(d.cap))};
}

} // namespace

SlotDesign DesignOf(CharacterType hero, BodyParts slot) {
    using namespace costume;
    const HeroStyle style = StyleOf(hero);
    switch (slot) {
    case BodyParts::Head:
        return HeadDesign(hero, style);
    case BodyParts::Cheast_UP:
        return ChestDesign(hero, style);
    case BodyParts::Cheast_Down:
        return WaistDesign(hero, style);
    case BodyParts::Trusi:
        return TrunksDesign(hero, style);
    case BodyParts::Shoulder_Right:
        return ShoulderDesign(hero, style);
    case BodyParts::Shoulder_Left:
        return MirroredDesign(ShoulderDesign(hero, style));
    case BodyParts::Arm_Right:
        return ArmDesign(hero, style);
    case BodyParts::Arm_Left:
        return MirroredDesign(ArmDesign(hero, style));
    case BodyParts::Hand_Rigt:
        return HandDesign(hero, style);
    case BodyParts::Hand_Left:
        return MirroredDesign(HandDesign(hero, style));
    case BodyParts::Leg_Right:
        return LegDesign(hero, style);
    case BodyParts::Leg_Left:
        return MirroredDesign(LegDesign(hero, style));
    case BodyParts::Boot_Right:
        return BootDesign(hero, style);
    case BodyParts::Boot_Left:
        return MirroredDesign(BootDesign(hero, style));
    }
    return {};
}

Parts PartsAtStage(const Parts& parts, float share) {
    // Subtracting 1e-4 before rounding up absorbs float error, so a product a hair above 1 still
    // counts as one part. Three parts at a share of 0.5 give 1.4999, rounded up to 2; shares above
    // 1 show the full list.
    if (share <= 0.0f || parts.empty()) return {};
    const float wanted =
        std::ceil(std::min(share, 1.0f) * static_cast<float>(parts.size()) - 1e-4f);
    // A tiny share can round to 0, and the lower bound lifts it to one part. The bounds are valid
    // because empty lists have already returned.
    const auto n = std::clamp<std::size_t>(static_cast<std::size_t>(wanted), 1, parts.size());
    return {parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(n)};
}

// Left and right slots use the same offset on their own bone, with x at 0, which is what lets a
// design mirrored about its anchor fit the other side. Shoulder and arm share the upper arm bone,
// at 0.02 and -0.16, so they move together.
SlotSpot SpotOf(BodyParts slot) {
    switch (slot) {
    case BodyParts::Head:
        return {Muscle::Head, {0.0f, 0.26f, 0.0f}};
    case BodyParts::Arm_Left:
        return {Muscle::UpperArmLeft, {0.0f, -0.16f, 0.0f}};
    case BodyParts::Arm_Right:
        return {Muscle::UpperArmRight, {0.0f, -0.16f, 0.0f}};
    case BodyParts::Boot_Left:
        return {Muscle::ShinLeft, {0.0f, -0.27f, 0.02f}};
    case BodyParts::Boot_Right:
        return {Muscle::ShinRight, {0.0f, -0.27f, 0.02f}};
    case BodyParts::Shoulder_Right:
        return {Muscle::UpperArmRight, {0.0f, 0.02f, 0.0f}};
    case BodyParts::Shoulder_Left:
        return {Muscle::UpperArmLeft, {0.0f, 0.02f, 0.0f}};
    case BodyParts::Cheast_UP:
        return {Muscle::Spine, {0.0f, 0.44f, 0.02f}};
    case BodyParts::Cheast_Down:
        return {Muscle::Spine, {0.0f, 0.14f, 0.02f}};
    case BodyParts::Hand_Left:
        return {Muscle::ForearmLeft, {0.0f, -0.27f, 0.0f}};
    case BodyParts::Hand_Rigt:
        return {Muscle::ForearmRight, {0.0f, -0.27f, 0.0f}};
    case BodyParts::Leg_Left:
        return {Muscle::ThighLeft, {0.0f, -0.22f, 0.0f}};
    case BodyParts::Leg_Right:
        return {Muscle::ThighRight, {0.0f, -0.22f, 0.0f}};
    case BodyParts::Trusi:
        return {Muscle::Hips, {0.0f, -0.02f, 0.0f}};
    }
    return {Muscle::Spine, {}};
}

} // namespace game::content
