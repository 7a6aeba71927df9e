/*
 * Checks ParticleEffect by counting and measuring particles after simulated frames. Most tests
 * start from the Still settings and change only what they examine, then add the component, call
 * Play and run frames. Emission and stopping are table-driven. The others cover motion, cone
 * spread, curves over life, seeding, inactive objects, simulation space, Emit without playing, and
 * the repair of bad settings. The AnimationModule is asked how many effects it is stepping.
 */
#include "anim_fixture.hpp"
#include "engine/anim/animation_module.hpp"
#include "engine/anim/particle_effect.hpp"
#include "engine/core/log.hpp"

#include <gtest/gtest.h>

using engine::ParticleEffect;
using engine::ParticleEffectSettings;
using engine::Vec3;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Particles that stay put and live long, so only emission changes the count.
ParticleEffectSettings Still() {
    // The 10 s lifetime outlasts the longest emission case, which runs 2 s, so no particle dies
    // while the test is counting.
    ParticleEffectSettings s;
    s.rateOverTime = 0.0f;
    s.startLifetime = {10.0f, 10.0f};
    s.startSpeed = {0.0f, 0.0f};
    return s;
}

// set changes the Still settings before the effect is built, and frames lists groups of equal
// frames to run in turn.
struct EmissionCase {
    const char* name;
    std::function<void(ParticleEffectSettings&)> set;
    std::vector<std::pair<int, double>> frames; // (count, seconds each)
    std::size_t expected;
};

class Emission : public ::testing::TestWithParam<EmissionCase> {};

TEST_P(Emission, EmitsTheExpectedNumber) {
    test::AnimWorld w;
    ParticleEffectSettings s = Still();
    GetParam().set(s);
    auto& fx = w.rt.CreateObject("fx").AddComponent<ParticleEffect>(s);
    fx.Play();
    for (const auto& [count, seconds] : GetParam().frames)
        w.Run(count, seconds);
    EXPECT_EQ(fx.particleCount(), GetParam().expected);
}

// BurstCycles fires 5 particles at 0.1, 0.2 and 0.3 s, which makes 15. RateOverTime runs 0.5 s at
// 20 a second, which makes 10.
INSTANTIATE_TEST_SUITE_P(
    ParticleEffect, Emission,
    ::testing::Values(
        EmissionCase{"BurstAtTheStartFiresOnce",
                     [](auto& s) { s.bursts = {{.time = 0.0f, .count = 10}}; },
                     {{60, kFrame}},
                     10},
        EmissionCase{
            "BurstCycles",
            [](auto& s) { s.bursts = {{.time = 0.1f, .count = 5, .cycles = 3, .interval = 0.1f}}; },
            {{60, kFrame}},
            15},
        EmissionCase{"RateOverTime", [](auto& s) { s.rateOverTime = 20.0f; }, {{30, kFrame}}, 10},
        EmissionCase{"LoopRepeatsItsBursts",
                     [](auto& s) {
                         // 72 frames are 1.2 s, so cycles begin at 0, 0.5 and 1.0 s and the burst
                         // of 4 fires three times.
                         s.duration = 0.5f;
                         s.looping = true;
                         s.bursts = {{.time = 0.0f, .count = 4}};
                     },
                     {{72, kFrame}},
                     12},
        EmissionCase{"WithoutLoopEmissionEndsWithTheCycle",
                     [](auto& s) {
                         // The run lasts 2 s, but emission ends with the 0.5 s cycle: 20 a second
                         // for half a second is 10.
                         s.duration = 0.5f;
                         s.rateOverTime = 20.0f;
                     },
                     {{120, kFrame}},
                     10},
        EmissionCase{"OneLongFramePassesEveryCycle",
                     [](auto& s) {
                         // A single 1 s frame spans ten cycles of 0.1 s, and each must still fire
                         // its burst although no frame ends between them.
                         s.duration = 0.1f;
                         s.looping = true;
                         s.bursts = {{.time = 0.0f, .count = 1}};
                     },
                     {{1, 1.0}},
                     10},
        EmissionCase{"MaxParticlesCaps",
                     [](auto& s) {
                         // The burst asks for 50; those over the limit are not emitted.
                         s.maxParticles = 20;
                         s.bursts = {{.time = 0.0f, .count = 50}};
                     },
                     {{5, kFrame}},
                     20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParticleEffect, ParticlesDieAtTheirLifetimeAndThenTheEffectStops) {
    test::AnimWorld w;
    ParticleEffectSettings s = Still();
    s.duration = 0.2f;
    s.startLifetime = {0.5f, 0.5f};
    s.bursts = {{.time = 0.0f, .count = 10}};
    auto& fx = w.rt.CreateObject("fx").AddComponent<ParticleEffect>(s);
    auto& module = w.rt.Module<engine::AnimationModule>();
    EXPECT_EQ(module.effectCount(), 0u); // idle effects are not stepped
    fx.Play();
    w.Run(1, kFrame);
    EXPECT_EQ(fx.particleCount(), 10u);
    // 18 frames make 0.3 s: the 0.2 s cycle is over, but the particles live until 0.5 s, so the
    // effect still counts as playing.
    w.Run(17, kFrame);
    fx.Play(); // already playing: goes on, no new burst
    w.Run(1, kFrame);
    EXPECT_EQ(fx.particleCount(), 10u);
    // At 0.4 s the three queries differ on purpose: emission has ended, while the effect is
    // playing and alive as long as particles remain.
    w.Run(5, kFrame);
    EXPECT_FALSE(fx.isEmitting());
    EXPECT_TRUE(fx.isPlaying());
    EXPECT_TRUE(fx.IsAlive());
    // At about 0.57 s the last particle is past its lifetime, which stops the effect and takes it
    // off the module's list.
    w.Run(10, kFrame);
    EXPECT_EQ(fx.particleCount(), 0u);
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_FALSE(fx.IsAlive());
    EXPECT_EQ(module.effectCount(), 0u);
}

struct StopCase {
    const char* name;
    bool withChildren;
    bool childEmits; // after the stop
};

class StopEffects : public ::testing::TestWithParam<StopCase> {};

// Both effects loop, so only Stop can end their emission. The row says whether it reaches the
// child as well.
TEST_P(StopEffects, EndEmissionAndLetLiveParticlesFinish) {
    test::AnimWorld w;
    ParticleEffectSettings s = Still();
    s.looping = true;
    s.rateOverTime = 30.0f;
    s.startLifetime = {0.5f, 0.5f};
    engine::GameObject& root = w.rt.CreateObject("fx");
    auto& parent = root.AddComponent<ParticleEffect>(s);
    auto& child = root.AddChild("sparks").AddComponent<ParticleEffect>(s);
    parent.Play();
    // 0.3 s at 30 a second is about 9 particles, and none has yet reached the 0.5 s lifetime.
    w.Run(18, kFrame);
    // The child was never played directly: Play on the parent starts children too unless told
    // otherwise.
    ASSERT_TRUE(child.isEmitting());
    const std::size_t live = parent.particleCount();
    ASSERT_GT(live, 5u);

    parent.Stop(GetParam().withChildren);
    EXPECT_FALSE(parent.isEmitting());
    EXPECT_EQ(child.isEmitting(), GetParam().childEmits);
    w.Run(1, kFrame);
    EXPECT_EQ(parent.particleCount(), live); // nothing new, nothing cut short
    // With false the query looks at the parent alone.
    EXPECT_TRUE(parent.IsAlive(false));
    // 0.6 s is longer than the lifetime, so the parent empties, while a child left emitting keeps
    // replacing its particles.
    w.Run(36, kFrame);
    EXPECT_EQ(parent.particleCount(), 0u);
    EXPECT_EQ(child.particleCount() > 0, GetParam().childEmits);
    // Asked with children, a parent without particles is still alive while its child has some.
    EXPECT_EQ(parent.IsAlive(true), GetParam().childEmits);
}

INSTANTIATE_TEST_SUITE_P(ParticleEffect, StopEffects,
                         ::testing::Values(StopCase{"WithChildren", true, false},
                                           StopCase{"WithoutChildren", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParticleEffect, PlayWithoutChildrenLeavesThemIdle) {
    test::AnimWorld w;
    ParticleEffectSettings s = Still();
    s.bursts = {{.time = 0.0f, .count = 3}};
    engine::GameObject& root = w.rt.CreateObject("fx");
    auto& parent = root.AddComponent<ParticleEffect>(s);
    auto& child = root.AddChild("sparks").AddComponent<ParticleEffect>(s);
    parent.Play(false);
    // Enough frames for the burst at time 0, which the child would also have fired had it been
    // started.
    w.Run(2, kFrame);
    EXPECT_EQ(parent.particleCount(), 3u);
    EXPECT_FALSE(child.isPlaying());
    EXPECT_EQ(child.particleCount(), 0u);
}

TEST(ParticleEffect, MovesUnderGravityAlongTheEmittersForwardAndFollowsTheTimeScale) {
    test::AnimWorld w;
    ParticleEffectSettings s = Still();
    // A cone of 0 degrees sends the particle exactly along forward, so its path can be calculated.
    s.coneAngle = 0.0f;
    s.startSpeed = {2.0f, 2.0f};
    s.gravity = {0.0f, -10.0f, 0.0f};
    s.bursts = {{.time = 0.0f, .count = 1}};
    engine::GameObject& o = w.rt.CreateObject("fx");
    o.transform().SetPosition({1, 2, 3});
    o.transform().SetEulerAngles({0, 90, 0}); // forward is +x
    auto& fx = o.AddComponent<ParticleEffect>(s);
    fx.Play();
    w.Run(1, kFrame);
    ASSERT_EQ(fx.particleCount(), 1u);
    // A particle is not moved in the frame that emits it.
    EXPECT_NEAR(glm::distance(fx.WorldPosition(0), Vec3(1, 2, 3)), 0.0f, 1e-5f);

    w.rt.time().SetTimeScale(0.5f);
    // x is 1 + 2 * 0.5 = 2 and y is 2 - 10 * 0.5 * 0.5 / 2 = 0.75. The wider tolerance on y leaves
    // room for gravity being added frame by frame.
    w.Run(60, kFrame); // half a second of game time
    const Vec3 p = fx.WorldPosition(0);
    EXPECT_NEAR(p.x, 2.0f, 1e-3f);
    EXPECT_NEAR(p.y, 2.0f - 1.25f, 0.05f);
    EXPECT_NEAR(p.z, 3.0f, 1e-3f);
    EXPECT_NEAR(fx.particles().age[0], 0.5f, 1e-4f);

    w.rt.time().SetTimeScale(0.0f);
    w.Run(30, kFrame);
    // Time scale 0 stops the simulation completely, so the position must match exactly.
    EXPECT_EQ(fx.WorldPosition(0), p);
}

TEST(ParticleEffect, DirectionsSpreadWithinTheCone) {
    test::AnimWorld w;
    ParticleEffectSettings s = Still();
    s.coneAngle = 20.0f;
    s.startSpeed = {1.0f, 1.0f};
    s.bursts = {{.time = 0.0f, .count = 200}};
    engine::GameObject& o = w.rt.CreateObject("fx");
    o.transform().SetEulerAngles({-90, 0, 0}); // forward is up
    auto& fx = o.AddComponent<ParticleEffect>(s);
    fx.Play();
    w.Run(1, kFrame);
    float widest = 0.0f;
    for (const Vec3& v : fx.particles().velocity) {
        // Rounding can push the dot product of two unit vectors slightly above 1, where acos gives
        // NaN; the clamp prevents that.
        const float angle = glm::degrees(
            std::acos(std::clamp(glm::dot(glm::normalize(v), engine::kUp), -1.0f, 1.0f)));
        EXPECT_LE(angle, 20.0f + 1e-3f);
        widest = std::max(widest, angle);
    }
    // The upper limit alone would also hold if all particles flew straight ahead, so the widest
    // one must come near the edge.
    EXPECT_GT(widest, 15.0f);
}

TEST(ParticleEffect, SizeAndColourFollowTheirCurvesOverLife) {
    test::AnimWorld w;
    ParticleEffectSettings s = Still();
    s.startLifetime = {1.0f, 1.0f};
    s.startSize = {2.0f, 2.0f};
    s.startColor = {1.0f, 0.5f, 0.0f, 1.0f};
    s.sizeOverLifetime = engine::FloatCurve::Linear(1.0f, 0.0f);
    s.colorOverLifetime =
        engine::ColorGradient::Linear(engine::Color::White(), engine::Color::Clear());
    s.bursts = {{.time = 0.0f, .count = 1}};
    auto& fx = w.rt.CreateObject("fx").AddComponent<ParticleEffect>(s);
    fx.Play();
    w.Run(1, kFrame);
    // At age 0 the curve gives 1, which leaves the start size as it is.
    EXPECT_FLOAT_EQ(fx.particles().size[0], 2.0f);
    // 30 frames are half of the 1 s life. The curves multiply the start values: size 2 * 0.5 = 1,
    // alpha 1 * 0.5 = 0.5 and green 0.5 * 0.5 = 0.25.
    w.Run(30, kFrame);
    EXPECT_NEAR(fx.particles().size[0], 1.0f, 1e-3f);
    EXPECT_NEAR(fx.particles().color[0].a, 0.5f, 1e-3f);
    EXPECT_NEAR(fx.particles().color[0].g, 0.25f, 1e-3f);
}

// Runs a burst in a fresh world with the given seed and returns four floats per particle: position
// and lifetime. Speed, lifetime, radius and angle all have room to vary, so a change in the random
// draws shows up in the result.
std::vector<float> Emitted(std::uint64_t seed) {
    test::AnimWorld w(seed);
    ParticleEffectSettings s = Still();
    s.startSpeed = {1.0f, 3.0f};
    s.startLifetime = {1.0f, 2.0f};
    s.coneRadius = 0.5f;
    s.coneAngle = 45.0f;
    s.bursts = {{.time = 0.0f, .count = 20}};
    auto& fx = w.rt.CreateObject("fx").AddComponent<ParticleEffect>(s);
    fx.Play();
    w.Run(10, kFrame);
    std::vector<float> out;
    for (std::size_t i = 0; i < fx.particleCount(); ++i) {
        const Vec3 p = fx.WorldPosition(i);
        out.insert(out.end(), {p.x, p.y, p.z, fx.particles().lifetime[i]});
    }
    return out;
}

TEST(ParticleEffect, TheSeedReproducesEveryParticle) {
    // Each call builds its own world, so equality must come from the seed and not from shared
    // state. The floats are compared exactly.
    EXPECT_EQ(Emitted(3), Emitted(3));
    EXPECT_NE(Emitted(3), Emitted(4));
}

TEST(ParticleEffect, AnInactiveObjectNeitherPlaysNorSimulates) {
    test::AnimWorld w;
    ParticleEffectSettings s = Still();
    s.startSpeed = {1.0f, 1.0f};
    s.bursts = {{.time = 0.0f, .count = 5}};
    engine::GameObject& o = w.rt.CreateObject("fx");
    auto& fx = o.AddComponent<ParticleEffect>(s);
    o.SetActive(false);
    // On an inactive object Play has no effect, so the test calls it again after activation.
    fx.Play();
    EXPECT_FALSE(fx.isPlaying());
    o.SetActive(true);
    fx.Play();
    w.Run(10, kFrame);
    const float age = fx.particles().age[0];
    o.SetActive(false);
    w.Run(10, kFrame);
    EXPECT_EQ(fx.particles().age[0], age);
    o.SetActive(true);
    // The effect resumes without another Play, and the age grows by these ten frames only, not by
    // the ten spent inactive.
    w.Run(10, kFrame);
    EXPECT_NEAR(fx.particles().age[0], age + 10 * kFrame, 1e-4f);
}

TEST(ParticleEffect, PlayedWhileItsSceneIsBuiltItPlaysOnceTheSceneIsAwake) {
    // A bare Runtime, because Play must be called from inside the callback that builds the scene,
    // before its objects are awake.
    engine::Runtime rt;
    ParticleEffect* fx = nullptr;
    rt.AddSceneToBuild("level", [&fx](engine::Scene& scene) {
        ParticleEffectSettings s = Still();
        s.bursts = {{.time = 0.0f, .count = 2}};
        fx = &scene.CreateObject("fx").AddComponent<ParticleEffect>(s);
        fx->Play();
    });
    rt.LoadSceneNow(0);
    // The first step after loading fires the burst, which shows that the early Play was kept.
    rt.Step();
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->particleCount(), 2u);
}

TEST(ParticleEffect, LocalSpaceParticlesMoveWithTheEmitter) {
    test::AnimWorld w;
    ParticleEffectSettings s = Still();
    s.bursts = {{.time = 0.0f, .count = 1}};
    engine::GameObject& localFx = w.rt.CreateObject("local");
    engine::GameObject& worldFx = w.rt.CreateObject("world");
    s.space = engine::SimulationSpace::Local;
    auto& local = localFx.AddComponent<ParticleEffect>(s);
    // The same settings object is changed between the two AddComponent calls, so each effect has
    // to keep its own copy.
    s.space = engine::SimulationSpace::World;
    auto& world = worldFx.AddComponent<ParticleEffect>(s);
    local.Play();
    world.Play();
    w.Run(1, kFrame);
    // Both emitters move by the same amount after their particle was emitted. With no speed, any
    // change in a particle's world position can come only from following its emitter.
    localFx.transform().SetPosition({5, 0, 0});
    worldFx.transform().SetPosition({5, 0, 0});
    w.Run(1, kFrame);
    EXPECT_EQ(local.WorldPosition(0), Vec3(5, 0, 0));
    EXPECT_EQ(world.WorldPosition(0), Vec3(0, 0, 0));
}

TEST(ParticleEffect, EmitWorksWithoutPlaying) {
    test::AnimWorld w;
    auto& fx = w.rt.CreateObject("fx").AddComponent<ParticleEffect>(Still());
    // The particles exist as soon as Emit returns, with no frame run. IsAlive counts them,
    // although the effect is not playing.
    fx.Emit(4);
    EXPECT_EQ(fx.particleCount(), 4u);
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_TRUE(fx.IsAlive());
    fx.Clear();
    EXPECT_FALSE(fx.IsAlive());
}

TEST(ParticleEffect, OutOfRangeSettingsAreCorrectedAndLogged) {
    test::AnimWorld w;
    ParticleEffectSettings s;
    s.duration = -1.0f;
    // Minimum above maximum: the two are swapped rather than clamped, giving 1 to 3.
    s.startSize = {3.0f, 1.0f};
    s.startLifetime = {-2.0f, 1.0f};
    s.coneAngle = 400.0f;
    // NaN compares false with any number, so a plain "less than 0" check would let it through; it
    // must become 0.
    s.rateOverTime = std::nanf("");
    s.bursts = {{.time = 0.0f, .count = -3}};
    // The correction happens when the component is created, so the capture has to be open before
    // that.
    engine::log::Capture log;
    auto& fx = w.rt.CreateObject("fx").AddComponent<ParticleEffect>(s);
    const ParticleEffectSettings& got = fx.settings();
    EXPECT_EQ(got.duration, 1.0f);
    EXPECT_EQ(got.startSize.min, 1.0f);
    EXPECT_EQ(got.startSize.max, 3.0f);
    EXPECT_EQ(got.startLifetime.min, 0.0f);
    EXPECT_EQ(got.coneAngle, 180.0f);
    EXPECT_EQ(got.rateOverTime, 0.0f);
    EXPECT_EQ(got.bursts[0].count, 0);
    EXPECT_EQ(log.Lines().size(), 6u); // duration, size, lifetime, cone, rate, burst
    fx.Play();
    w.Run(10, kFrame);
    // With rate and burst count both corrected to 0, the effect plays without emitting anything.
    EXPECT_EQ(fx.particleCount(), 0u);
}

} // namespace
