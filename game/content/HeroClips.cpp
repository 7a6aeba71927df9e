// The heroes' clips, as poses of the rig (BodyPose.hpp): standing, running, flying, the finish
// flex, the fight guard, three punches and the final blow.
#include "game/content/Animations.hpp"
#include "game/content/BodyPose.hpp"
#include "game/content/HeroClipSet.hpp"

namespace game::content {

using engine::Muscle;
using engine::Vec3;

namespace {

BodyPose Standing() {
    BodyPose p;
    p.Turn(Muscle::UpperArmLeft, {0, 0, -7}).Turn(Muscle::UpperArmRight, {0, 0, 7});
    p.Turn(Muscle::ForearmLeft, {-8, 0, 0}).Turn(Muscle::ForearmRight, {-8, 0, 0});
    return p;
}

engine::ClipPtr Idle() {
    BodyPose in = Standing(), out = Standing();
    out.Turn(Muscle::Spine, {-3, 0, 0}).Turn(Muscle::Head, {-3, 0, 0});
    out.Turn(Muscle::UpperArmLeft, {0, 0, -10}).Turn(Muscle::UpperArmRight, {0, 0, 10});
    out.hips = {0, 0.01f, 0};
    return PoseClip("Hero/Idle", 2.4f, true, {{0.0f, in}, {1.2f, out}, {2.4f, in}});
}

// The right foot strikes ahead, the left pushes off behind, arms swinging against the legs.
BodyPose Stride() {
    BodyPose p;
    p.Turn(Muscle::Spine, {12, -8, 0})
        .Turn(Muscle::Head, {-10, 8, 0})
        .Turn(Muscle::Hips, {0, 6, 0});
    p.Turn(Muscle::ThighRight, {-42, 0, 0}).Turn(Muscle::ShinRight, {18, 0, 0});
    p.Turn(Muscle::ThighLeft, {32, 0, 0}).Turn(Muscle::ShinLeft, {70, 0, 0});
    p.Turn(Muscle::UpperArmLeft, {-48, 0, -8}).Turn(Muscle::ForearmLeft, {-75, 0, 0});
    p.Turn(Muscle::UpperArmRight, {38, 0, 8}).Turn(Muscle::ForearmRight, {-55, 0, 0});
    p.hips = {0, -0.04f, 0};
    return p;
}

// Between strides, both feet off the ground: the right leg passing under, the left coming
// through.
BodyPose Passing() {
    BodyPose p;
    p.Turn(Muscle::Spine, {12, 0, 0}).Turn(Muscle::Head, {-10, 0, 0});
    p.Turn(Muscle::ThighRight, {8, 0, 0}).Turn(Muscle::ShinRight, {30, 0, 0});
    p.Turn(Muscle::ThighLeft, {-30, 0, 0}).Turn(Muscle::ShinLeft, {85, 0, 0});
    p.Turn(Muscle::UpperArmLeft, {-10, 0, -8}).Turn(Muscle::ForearmLeft, {-80, 0, 0});
    p.Turn(Muscle::UpperArmRight, {5, 0, 8}).Turn(Muscle::ForearmRight, {-70, 0, 0});
    p.hips = {0, 0.06f, 0};
    return p;
}

engine::ClipPtr Run() {
    constexpr float T = 0.62f;
    return PoseClip("Hero/Run", T, true,
                    {{0.0f, Stride()},
                     {T * 0.25f, Passing()},
                     {T * 0.5f, Mirrored(Stride())},
                     {T * 0.75f, Mirrored(Passing())},
                     {T, Stride()}});
}

// Flight low over the track: the body pitched forward from the hips and lifted, the right fist
// leading, the left arm along the side, the legs trailing.
BodyPose Flight(float sway) {
    BodyPose p;
    p.Turn(Muscle::Hips, {62, 0, sway}).Turn(Muscle::Spine, {-6, 0, 0});
    p.Turn(Muscle::Head, {-48, 0, 0});
    p.Turn(Muscle::UpperArmRight, {-172, 0, -4}).Turn(Muscle::ForearmRight, {-4, 0, 0});
    p.Turn(Muscle::UpperArmLeft, {14, 0, -16}).Turn(Muscle::ForearmLeft, {-12, 0, 0});
    p.Turn(Muscle::ThighLeft, {6, 0, -4}).Turn(Muscle::ShinLeft, {18, 0, 0});
    p.Turn(Muscle::ThighRight, {14, 0, 4}).Turn(Muscle::ShinRight, {42, 0, 0});
    p.hips = {0, 0.42f, 0};
    return p;
}

engine::ClipPtr Fly() {
    BodyPose high = Flight(-3.0f), low = Flight(3.0f);
    low.hips = {0, 0.34f, 0};
    low.Turn(Muscle::ShinRight, {30, 0, 0}).Turn(Muscle::ShinLeft, {28, 0, 0});
    return PoseClip("Hero/Fly", 1.1f, true, {{0.0f, high}, {0.55f, low}, {1.1f, high}});
}

// Both arms up and bent, fists by the ears: the finish cinematic's first pose.
BodyPose DoubleBiceps() {
    BodyPose p;
    p.Turn(Muscle::Spine, {-6, 0, 0}).Turn(Muscle::Head, {-10, 0, 0});
    p.Turn(Muscle::UpperArmRight, {-10, 0, 92}).Turn(Muscle::ForearmRight, {0, 0, 105});
    p.Turn(Muscle::UpperArmLeft, {-10, 0, -92}).Turn(Muscle::ForearmLeft, {0, 0, -105});
    p.Turn(Muscle::ThighRight, {0, 0, 7}).Turn(Muscle::ThighLeft, {0, 0, -7});
    return p;
}

// The second pose: the right fist raised high, the left on the hip.
BodyPose FistRaised() {
    BodyPose p;
    p.Turn(Muscle::Spine, {-8, 10, 0}).Turn(Muscle::Head, {-14, -10, 0});
    p.Turn(Muscle::UpperArmRight, {-20, 0, 165}).Turn(Muscle::ForearmRight, {0, 0, 10});
    p.Turn(Muscle::UpperArmLeft, {10, 0, -42}).Turn(Muscle::ForearmLeft, {-20, 0, 100});
    p.Turn(Muscle::ThighRight, {0, 0, 9}).Turn(Muscle::ThighLeft, {0, 0, -9});
    p.hips = {0, 0.0f, 0};
    return p;
}

engine::ClipPtr Flex() {
    BodyPose pump = DoubleBiceps();
    pump.Turn(Muscle::ForearmRight, {0, 0, 118}).Turn(Muscle::ForearmLeft, {0, 0, -118});
    pump.Turn(Muscle::Spine, {-10, 0, 0});
    return PoseClip("Hero/Flex", 2.6f, false,
                    {{0.0f, Standing()},
                     {0.4f, DoubleBiceps()},
                     {0.6f, pump},
                     {1.1f, DoubleBiceps()},
                     {1.45f, FistRaised()},
                     {2.6f, FistRaised()}},
                    {{0.6f, "Flex"}, {1.45f, "Flex1"}});
}

// The guard: fists up before the face, left side forward, knees soft.
BodyPose Guard(float bounce) {
    BodyPose p;
    p.Turn(Muscle::Spine, {8, 14, 0}).Turn(Muscle::Head, {-6, -14, 0});
    p.Turn(Muscle::UpperArmLeft, {-58, 0, -12}).Turn(Muscle::ForearmLeft, {-100, 0, 0});
    p.Turn(Muscle::UpperArmRight, {-42, 0, 14}).Turn(Muscle::ForearmRight, {-118, 0, 0});
    p.Turn(Muscle::ThighLeft, {-22, 0, -4}).Turn(Muscle::ShinLeft, {24, 0, 0});
    p.Turn(Muscle::ThighRight, {12, 0, 4}).Turn(Muscle::ShinRight, {26, 0, 0});
    p.hips = {0, -0.06f - bounce, 0};
    return p;
}

engine::ClipPtr FightIdle() {
    return PoseClip("Hero/FightIdle", 0.9f, true,
                    {{0.0f, Guard(0.0f)}, {0.45f, Guard(0.04f)}, {0.9f, Guard(0.0f)}});
}

// A punch: from the guard to `strike` by the contact moment, held a beat, back to the guard.
engine::ClipPtr Punch(const char* name, const char* contact, const BodyPose& strike) {
    BodyPose load = Guard(0.02f);
    return PoseClip(name, 0.5f, false,
                    {{0.0f, Guard(0.0f)},
                     {0.07f, load},
                     {kPunchContact, strike},
                     {0.25f, strike},
                     {0.5f, Guard(0.0f)}},
                    {{kPunchContact, contact}});
}

BodyPose Jab() { // the left, straight
    BodyPose p = Guard(0.0f);
    p.Turn(Muscle::Spine, {12, 32, 0}).Turn(Muscle::Head, {-8, -30, 0});
    p.Turn(Muscle::UpperArmLeft, {-90, -20, -4}).Turn(Muscle::ForearmLeft, {-6, 0, 0});
    p.hips = {0, -0.07f, 0.1f};
    return p;
}

BodyPose Cross() { // the right, turning the shoulders through
    BodyPose p = Guard(0.0f);
    p.Turn(Muscle::Spine, {14, -28, 0}).Turn(Muscle::Head, {-10, 26, 0});
    p.Turn(Muscle::UpperArmRight, {-92, 18, 4}).Turn(Muscle::ForearmRight, {-6, 0, 0});
    p.Turn(Muscle::UpperArmLeft, {-40, 0, -20}).Turn(Muscle::ForearmLeft, {-120, 0, 0});
    p.Turn(Muscle::ThighRight, {24, 0, 4}).Turn(Muscle::ShinRight, {12, 0, 0});
    p.hips = {0, -0.08f, 0.14f};
    return p;
}

BodyPose Uppercut() { // the right, rising from the knees
    BodyPose p = Guard(0.0f);
    p.Turn(Muscle::Spine, {-12, -20, 0}).Turn(Muscle::Head, {6, 18, 0});
    p.Turn(Muscle::UpperArmRight, {-140, 10, 6}).Turn(Muscle::ForearmRight, {-55, 0, 0});
    p.Turn(Muscle::ThighLeft, {-10, 0, -4}).Turn(Muscle::ShinLeft, {8, 0, 0});
    p.Turn(Muscle::ThighRight, {6, 0, 4}).Turn(Muscle::ShinRight, {8, 0, 0});
    p.hips = {0, 0.04f, 0.08f};
    return p;
}

// The final blow: a deep wind-up, then a lunge behind a straight right.
BodyPose WindUp() {
    BodyPose p;
    p.Turn(Muscle::Spine, {18, 42, 0}).Turn(Muscle::Head, {-12, -40, 0});
    p.Turn(Muscle::UpperArmRight, {42, 0, 32}).Turn(Muscle::ForearmRight, {-95, 0, 0});
    p.Turn(Muscle::UpperArmLeft, {-70, 0, -10}).Turn(Muscle::ForearmLeft, {-60, 0, 0});
    p.Turn(Muscle::ThighLeft, {-38, 0, -6}).Turn(Muscle::ShinLeft, {55, 0, 0});
    p.Turn(Muscle::ThighRight, {-10, 0, 6}).Turn(Muscle::ShinRight, {60, 0, 0});
    p.hips = {0, -0.18f, -0.08f};
    return p;
}

BodyPose Lunge() {
    BodyPose p;
    p.Turn(Muscle::Spine, {24, -38, 0}).Turn(Muscle::Head, {-24, 36, 0});
    p.Turn(Muscle::UpperArmRight, {-96, 30, 0}).Turn(Muscle::ForearmRight, {-2, 0, 0});
    p.Turn(Muscle::UpperArmLeft, {32, 0, -24}).Turn(Muscle::ForearmLeft, {-40, 0, 0});
    p.Turn(Muscle::ThighLeft, {-55, 0, -6}).Turn(Muscle::ShinLeft, {50, 0, 0});
    p.Turn(Muscle::ThighRight, {38, 0, 6}).Turn(Muscle::ShinRight, {12, 0, 0});
    p.hips = {0, -0.12f, 0.38f};
    return p;
}

engine::ClipPtr FinalPunch() {
    return PoseClip("Hero/FinalPunch", 1.3f, false,
                    {{0.0f, Guard(0.0f)},
                     {0.3f, WindUp()},
                     {0.42f, WindUp()},
                     {0.52f, Lunge()},
                     {0.95f, Lunge()},
                     {1.3f, Guard(0.0f)}},
                    {{0.52f, "FinPunch"}, {0.55f, "FinPunchVFX"}, {0.7f, "FinPunchVFX1"}});
}

} // namespace

HeroClipSet MakeHeroClips() {
    return {
        Idle(),
        Run(),
        Fly(),
        Flex(),
        FightIdle(),
        Punch("Hero/Punch0", "FirstPunch", Jab()),
        Punch("Hero/Punch1", "SecondPunch", Cross()),
        Punch("Hero/Punch2", "ThirdPunch", Uppercut()),
        FinalPunch(),
        PoseClip(
            "Hero/Select", 1.4f, false,
            {{0.0f, Standing()}, {0.35f, FistRaised()}, {1.0f, FistRaised()}, {1.4f, Standing()}})};
}

} // namespace game::content
