// The enemy's clips, on the same rig as the heroes: a brute's guard, a haymaker that lands
// about 0.45 s after it starts (the levels' delay from the enemy's punch to its hit), a recoil
// and a victory.
#include "game/content/BodyPose.hpp"
#include "game/content/HeroClipSet.hpp"

namespace game::content {

using engine::Muscle;

namespace {

// Hunched, fists low and wide, rocking side to side.
BodyPose Guard(float rock) {
    BodyPose p;
    // The spine rolls against the hips: a rock of 4 tilts the hips by 4 and the spine by -4, so
    // the chest sways less than the pelvis.
    p.Turn(Muscle::Hips, {0, 0, rock}).Turn(Muscle::Spine, {16, 0, -rock});
    p.Turn(Muscle::Head, {-12, 0, 0});
    p.Turn(Muscle::UpperArmLeft, {-40, 0, -32}).Turn(Muscle::ForearmLeft, {-80, 0, 0});
    p.Turn(Muscle::UpperArmRight, {-40, 0, 32}).Turn(Muscle::ForearmRight, {-80, 0, 0});
    p.Turn(Muscle::ThighLeft, {-16, 0, -10}).Turn(Muscle::ShinLeft, {26, 0, 0});
    p.Turn(Muscle::ThighRight, {-16, 0, 10}).Turn(Muscle::ShinRight, {26, 0, 0});
    p.hips = {0, -0.1f, 0};
    return p;
}

// Starts from Guard, so the left arm and the legs, not named here, keep the guard stance. The
// head's yaw of -40 nearly cancels the spine's 45, which keeps the face to the front.
BodyPose HaymakerBack() {
    BodyPose p = Guard(0.0f);
    p.Turn(Muscle::Spine, {10, 45, 0}).Turn(Muscle::Head, {-10, -40, 0});
    p.Turn(Muscle::UpperArmRight, {20, 0, 80}).Turn(Muscle::ForearmRight, {-70, 0, 0});
    return p;
}

BodyPose HaymakerThrough() {
    BodyPose p = Guard(0.0f);
    p.Turn(Muscle::Spine, {22, -40, 0}).Turn(Muscle::Head, {-18, 36, 0});
    p.Turn(Muscle::UpperArmRight, {-85, 40, 40}).Turn(Muscle::ForearmRight, {-30, 0, 0});
    // Replaces Guard's hips offset whole, so the crouch has to be given again along with the
    // forward step.
    p.hips = {0, -0.14f, 0.2f};
    return p;
}

BodyPose Recoil() {
    BodyPose p = Guard(0.0f);
    p.Turn(Muscle::Spine, {-22, 8, 0}).Turn(Muscle::Head, {-25, 0, 0});
    p.Turn(Muscle::UpperArmLeft, {-10, 0, -50}).Turn(Muscle::UpperArmRight, {-10, 0, 50});
    p.hips = {0, -0.08f, -0.12f};
    return p;
}

BodyPose Cheer(float lift) {
    BodyPose p;
    p.Turn(Muscle::Spine, {-10, 0, 0}).Turn(Muscle::Head, {-20, 0, 0});
    p.Turn(Muscle::UpperArmLeft, {-10, 0, -150 - lift}).Turn(Muscle::ForearmLeft, {0, 0, -30});
    p.Turn(Muscle::UpperArmRight, {-10, 0, 150 + lift}).Turn(Muscle::ForearmRight, {0, 0, 30});
    p.Turn(Muscle::ThighLeft, {0, 0, -8}).Turn(Muscle::ThighRight, {0, 0, 8});
    // Rises with the arms: lift 15 gives 0.04 and lift 0 gives 0.
    p.hips = {0, 0.04f * lift / 15.0f, 0};
    return p;
}

} // namespace

EnemyClipSet MakeEnemyClips() {
    EnemyClipSet c;
    // A looped clip begins and ends on the same pose so that it wraps without a jump.
    c.guard = PoseClip("Enemy/Guard", 1.6f, true,
                       {{0.0f, Guard(-4.0f)}, {0.8f, Guard(4.0f)}, {1.6f, Guard(-4.0f)}});
    // The swing arrives at 0.44 s and is held to 0.58 s, so a hit at about 0.45 s falls within the
    // hold. No event marks the contact here, so moving these keys puts the blow out of step with
    // the levels' delay.
    c.punch = PoseClip("Enemy/Punch", 0.85f, false,
                       {{0.0f, Guard(0.0f)},
                        {0.28f, HaymakerBack()},
                        {0.44f, HaymakerThrough()},
                        {0.58f, HaymakerThrough()},
                        {0.85f, Guard(0.0f)}});
    c.hit = PoseClip("Enemy/Hit", 0.45f, false,
                     {{0.0f, Guard(0.0f)}, {0.1f, Recoil()}, {0.45f, Guard(0.0f)}});
    c.victory = PoseClip("Enemy/Victory", 0.8f, true,
                         {{0.0f, Cheer(0.0f)}, {0.4f, Cheer(15.0f)}, {0.8f, Cheer(0.0f)}});
    return c;
}

} // namespace game::content
