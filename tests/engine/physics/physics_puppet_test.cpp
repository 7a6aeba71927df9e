/*
 * Checks the puppet's two-way link between animated bones and physics bodies. MakePuppet builds a
 * hierarchy of bones under one root, records each in the rig and hands the finished rig to the
 * component. While the puppet is alive, pins draw the bodies to the bones; the mapping weight
 * decides how far the bodies' pose is written back onto the bones. Tests change the bones, the
 * state or a weight, step the world, and compare BodyPosition with BonePosition.
 */
#include "engine/core/log.hpp"
#include "engine/physics/puppet/physics_puppet.hpp"
#include "physics_fixture.hpp"

#include <cmath>
#include <gtest/gtest.h>

using engine::Muscle;
using engine::PhysicsPuppet;
using engine::PuppetState;
using engine::Vec3;

namespace {

// A small humanoid rig standing on y = 0, hips at 1 unit.
class PuppetTest : public test::PhysicsTest {
  public:
    // Members are initialised after the base class, so the fixture's runtime already exists here.
    engine::GameObject& root = rt.CreateObject("Enemy");
    engine::PuppetRig rig;

    // The offset is relative to the parent bone, so world heights add up along the chain: the head
    // stands at 1 + 0.3 + 0.35 = 1.65. The returned object serves as parent for the next bone.
    engine::GameObject& Bone(Muscle m, engine::GameObject& parent, const Vec3& local) {
        auto& b = parent.AddChild(std::string(engine::kMuscleNames[engine::Index(m)]));
        b.transform().SetLocalPosition(local);
        rig.bones[engine::Index(m)] = b;
        return b;
    }

    // Parents come before children, and the component is added last because it is given the rig as
    // it stands at that moment. The tag passed in by a caller is overwritten with "Enemy".
    PhysicsPuppet& MakePuppet(engine::PuppetSettings settings = {}) {
        auto& hips = Bone(Muscle::Hips, root, {0.0f, 1.0f, 0.0f});
        auto& spine = Bone(Muscle::Spine, hips, {0.0f, 0.3f, 0.0f});
        Bone(Muscle::Head, spine, {0.0f, 0.35f, 0.0f});
        auto& ual = Bone(Muscle::UpperArmLeft, spine, {-0.2f, 0.25f, 0.0f});
        Bone(Muscle::ForearmLeft, ual, {-0.3f, 0.0f, 0.0f});
        auto& uar = Bone(Muscle::UpperArmRight, spine, {0.2f, 0.25f, 0.0f});
        Bone(Muscle::ForearmRight, uar, {0.3f, 0.0f, 0.0f});
        auto& tl = Bone(Muscle::ThighLeft, hips, {-0.12f, -0.05f, 0.0f});
        Bone(Muscle::ShinLeft, tl, {0.0f, -0.45f, 0.0f});
        auto& tr = Bone(Muscle::ThighRight, hips, {0.12f, -0.05f, 0.0f});
        Bone(Muscle::ShinRight, tr, {0.0f, -0.45f, 0.0f});
        settings.tag = "Enemy";
        return root.AddComponent<PhysicsPuppet>(rig, settings);
    }

    Vec3 BonePosition(Muscle m) const {
        return rig.bones[engine::Index(m)]->transform().position();
    }
    // Needs a built puppet: body() is null when no ragdoll was made.
    static Vec3 BodyPosition(const PhysicsPuppet& p, Muscle m) {
        return p.body(m)->transform().position();
    }
};

TEST_F(PuppetTest, BuildsOneBodyAMuscleJoinedToItsParent) {
    auto& puppet = MakePuppet();
    ASSERT_TRUE(puppet.built());
    EXPECT_EQ(physics.bodyCount(), static_cast<int>(engine::kMuscleCount));
    for (std::size_t i = 0; i < engine::kMuscleCount; ++i) {
        const auto m = static_cast<Muscle>(i);
        ASSERT_NE(puppet.body(m), nullptr);
        EXPECT_EQ(puppet.body(m)->gameObject().tag(), "Enemy");
        // No frame has run yet, so the bodies are placed on their bones at creation, not drawn
        // there later.
        EXPECT_NEAR(glm::distance(BodyPosition(puppet, m), BonePosition(m)), 0.0f, 1e-4f);
    }
}

TEST_F(PuppetTest, PinnedPuppetFollowsItsPose) {
    Ground();
    auto& puppet = MakePuppet();
    // With mapping on, the bones would take the bodies' pose and the comparison below would partly
    // check the bodies against themselves.
    puppet.SetMappingWeight(0.0f);
    Seconds(0.5f);
    EXPECT_NEAR(BodyPosition(puppet, Muscle::Hips).y, 1.0f, 0.03f) << "held up by its pins";
    // Over one second the root travels 1.8 units while the forearm turns a little each frame, so
    // the pins are tested against a moving target.
    for (int i = 0; i < 60; ++i) {
        root.transform().Translate({0.0f, 0.0f, 0.03f});
        rig.bones[engine::Index(Muscle::ForearmLeft)]->transform().Rotate({0.0f, 0.0f, 1.0f});
        rt.Step();
    }
    for (Muscle m : {Muscle::Hips, Muscle::Head, Muscle::ForearmLeft, Muscle::ShinRight})
        EXPECT_LT(glm::distance(BodyPosition(puppet, m), BonePosition(m)), 0.05f)
            << engine::kMuscleNames[engine::Index(m)];
    const auto& forearm = rig.bones[engine::Index(Muscle::ForearmLeft)]->transform();
    // The dot product of two unit quaternions is the cosine of half the angle between them; 0.995
    // allows about 0.2 radians.
    EXPECT_GT(
        glm::dot(puppet.body(Muscle::ForearmLeft)->transform().rotation(), forearm.rotation()),
        0.995f);
}

// Fully pinned, every body goes where its bone is on its own; the joints (and their limits)
// hold the body together only once the pins loosen, and hold it as they were made.
TEST_F(PuppetTest, JointsHoldOnlyWhileThePinsLeaveRoomToMove) {
    auto& puppet = MakePuppet();
    puppet.SetMappingWeight(0.0f);
    Seconds(0.2f);
    engine::Transform& forearm = rig.bones[engine::Index(Muscle::ForearmLeft)]->transform();
    forearm.SetLocalEulerAngles({0.0f, 80.0f, 0.0f}); // far past the elbow's side limit
    // Gives the angle between body and bone in radians. The absolute value is needed because q and
    // -q are the same rotation, and the cap at 1 keeps a rounding excess from making acos return
    // NaN.
    const auto offTheBone = [&] {
        const float d = std::abs(
            glm::dot(puppet.body(Muscle::ForearmLeft)->transform().rotation(), forearm.rotation()));
        return 2.0f * std::acos(std::min(d, 1.0f));
    };
    Seconds(0.3f);
    EXPECT_LT(offTheBone(), 0.05f) << "pinned with full weight it follows the bone";
    // Only the pin weight changes; the bone stays at its 80 degree turn, about 1.4 radians. So the
    // gap that opens comes from the joint limit winning over the looser pin.
    puppet.SetPinWeight(0.8f);
    Seconds(0.5f);
    EXPECT_GT(offTheBone(), 0.3f) << "loosened, the elbow's limit holds it back";
    puppet.SetPinWeight(1.0f);
    Seconds(0.3f);
    EXPECT_LT(offTheBone(), 0.05f);
}

TEST_F(PuppetTest, DeadPuppetGoesLimpAndTheBonesShowIt) {
    Ground();
    auto& puppet = MakePuppet();
    Seconds(0.5f);
    puppet.SetState(PuppetState::Dead);
    Seconds(3.0f);
    EXPECT_LT(BodyPosition(puppet, Muscle::Hips).y, 0.45f) << "fallen to the ground";
    EXPECT_LT(BodyPosition(puppet, Muscle::Head).y, 0.5f);
    EXPECT_GT(BodyPosition(puppet, Muscle::Head).y, 0.0f) << "on it, not through it";
    EXPECT_LT(glm::length(puppet.body(Muscle::Hips)->velocity()), 0.25f) << "and lies still";
    EXPECT_NEAR(glm::distance(BonePosition(Muscle::Hips), BodyPosition(puppet, Muscle::Hips)), 0.0f,
                1e-3f)
        << "mapping weight 1 shows the ragdoll";

    // Nothing animates the bones here, so a return to y = 1 in one frame shows that the puppet
    // keeps the animated pose apart from the ragdoll pose it writes onto them.
    puppet.SetMappingWeight(0.0f);
    rt.Step();
    EXPECT_NEAR(BonePosition(Muscle::Hips).y, 1.0f, 1e-4f) << "the animated pose is back";
}

TEST_F(PuppetTest, MappingWeightBlendsAnimatedAndRagdollPoses) {
    auto& puppet = MakePuppet();
    puppet.SetState(PuppetState::Dead);
    Seconds(0.3f); // falling freely, no ground
    puppet.SetMappingWeight(0.5f);
    rt.Step();
    const float body = BodyPosition(puppet, Muscle::Hips).y;
    EXPECT_LT(body, 0.7f);
    // Halfway between the animated height of 1 and the body's: a body at 0.5 gives 0.75. The
    // earlier mapped frames must not feed into the blend, or the bone would drift below this
    // midpoint.
    EXPECT_NEAR(BonePosition(Muscle::Hips).y, 0.5f * (1.0f + body), 1e-3f);
    // The root sits unrotated at the origin, so the hips' local height equals their world height.
    EXPECT_NEAR(rig.bones[engine::Index(Muscle::Hips)]->transform().localPosition().y,
                0.5f * (1.0f + body), 1e-3f);
}

TEST_F(PuppetTest, ImpulsesMoveAnyBodyAndVelocitiesAreRead) {
    auto& puppet = MakePuppet();
    puppet.SetState(PuppetState::Dead);
    rt.Step();
    engine::Rigidbody& hips = *puppet.body(Muscle::Hips);
    hips.AddForce({0.0f, 20.0f, 45.0f}, engine::ForceMode::Impulse);
    // Stepping physics directly gives exactly one step of 0.02 s, so the hips are read before the
    // joints have spread much of the push.
    physics.Simulate(0.02f);
    EXPECT_GT(hips.velocity().z, 2.0f);
    for (int i = 0; i < 10; ++i)
        physics.Simulate(0.02f);
    // The joints share the push: the whole body carries its momentum (less a little drag).
    float momentum = 0.0f;
    // Pushes through joints are equal and opposite, so they cancel in the sum and only drag may
    // lower it.
    for (std::size_t i = 0; i < engine::kMuscleCount; ++i) {
        const engine::Rigidbody& b = *puppet.body(static_cast<Muscle>(i));
        momentum += b.mass() * b.velocity().z;
    }
    // Eleven steps of 0.02 s make the 0.22 s of drag, giving about 44.0 from the original 45.
    EXPECT_NEAR(momentum, 45.0f * std::exp(-0.1f * 0.22f), 1.5f);
    EXPECT_LT(hips.velocity().z, 2.0f) << "the hips pulled the rest along and slowed";
}

TEST_F(PuppetTest, DisabledPuppetLeavesTheWorldAndComesBackAtThePose) {
    auto& puppet = MakePuppet();
    puppet.SetState(PuppetState::Dead);
    Seconds(0.5f);
    puppet.SetEnabled(false);
    // The bodies are gone as soon as the puppet is disabled, without waiting for a step.
    EXPECT_EQ(physics.bodyCount(), 0);
    root.transform().SetPosition({5.0f, 0.0f, 0.0f});
    Seconds(0.2f);
    // The state is set back before enabling, so the new bodies are pinned from their first step
    // and do not fall.
    puppet.SetState(PuppetState::Alive);
    puppet.SetEnabled(true);
    EXPECT_EQ(physics.bodyCount(), static_cast<int>(engine::kMuscleCount));
    // Checked before any frame runs: the bodies are placed at the root's new position, and the
    // speed of the earlier fall is not carried over.
    EXPECT_NEAR(glm::distance(BodyPosition(puppet, Muscle::Hips), Vec3(5.0f, 1.0f, 0.0f)), 0.0f,
                1e-4f);
    EXPECT_NEAR(glm::length(puppet.body(Muscle::Hips)->velocity()), 0.0f, 1e-5f);
    Seconds(0.3f);
    EXPECT_NEAR(BodyPosition(puppet, Muscle::Hips).y, 1.0f, 0.03f);
}

TEST_F(PuppetTest, LaunchedRagdollEntersZonesByItsTag) {
    Ground();
    auto& zone = Trigger("ZoneX5", {0.0f, 0.5f, 4.0f}, Vec3(4.0f, 1.0f, 4.0f), "Zone");
    // The component keeps a pointer to this local, so no frames may run once the test body has
    // ended.
    int enemyEntries = 0;
    struct Counter : engine::Component {
        int* n;
        explicit Counter(int* c) : n(c) {}
        void OnTriggerEnter(engine::Collider& other) override {
            *n += other.CompareTag("Enemy") ? 1 : 0;
        }
    };
    zone.AddComponent<Counter>(&enemyEntries);
    auto& puppet = MakePuppet();
    rt.Step();
    puppet.SetState(PuppetState::Dead);
    // The whole body weighs 60: about 5 up and 6 forward a second.
    puppet.body(Muscle::Hips)->AddForce({0.0f, 300.0f, 360.0f}, engine::ForceMode::Impulse);
    Seconds(3.0f);
    EXPECT_GT(enemyEntries, 0) << "some of its bodies entered";
    // Each body may be counted once at most, so a body reported again while still inside would
    // push the total over this limit.
    EXPECT_LE(enemyEntries, static_cast<int>(engine::kMuscleCount));
}

TEST_F(PuppetTest, IncompleteRigIsReportedAndMakesNoRagdoll) {
    engine::log::Capture capture;
    // MakePuppet is skipped, so the rig has no bones at all.
    auto& puppet = root.AddComponent<PhysicsPuppet>(engine::PuppetRig{});
    Seconds(0.2f);
    EXPECT_FALSE(puppet.built());
    EXPECT_EQ(puppet.body(Muscle::Hips), nullptr);
    EXPECT_TRUE(capture.Contains("no bone for Hips"));
    // The weights can be set without a ragdoll. NaN leaves the pin weight at 1, and 3 is held to
    // the upper bound of 1.
    puppet.SetPinWeight(std::nanf(""));
    EXPECT_FLOAT_EQ(puppet.pinWeight(), 1.0f);
    puppet.SetMappingWeight(3.0f);
    EXPECT_FLOAT_EQ(puppet.mappingWeight(), 1.0f);
}

} // namespace
