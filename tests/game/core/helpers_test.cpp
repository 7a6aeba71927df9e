// Easing formulas, remapping, random picks, the pool and showing or hiding objects.

#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/core/AnimationCurve.hpp"
#include "game/core/EasingsHelper.hpp"
#include "game/core/Extensions.hpp"
#include "game/core/MathTools.hpp"
#include "game/core/Pool.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>

namespace {

namespace E = game::EasingsHelper;

// One point on an easing curve: the input x and the value EaseValue must return for it, within
// 1e-5. The suite further down runs the same check over these points.
struct EaseCase {
    E::EaseType ease;
    float x;
    float expected;
};

class Easing : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Easing, MatchesTheFormula) {
    EXPECT_NEAR(E::EaseValue(GetParam().x, GetParam().ease), GetParam().expected, 1e-5f);
}

// The bounce is made of parabolas 7.5625 * t * t, each shifted and raised. At 0.2 the first gives
// 7.5625 * 0.04 = 0.3025. At 0.5 the second has t = 0.5 - 1.5 / 2.75, about -0.04545, and gives
// 0.015625 + 0.75. At 0.8 the third has t = 0.8 - 2.25 / 2.75 and gives 0.0025 + 0.9375 = 0.94.
// The elastic ease ends at 1 plus 2^-10 times the sine of 30 degrees, hence 0.5 / 1024.
INSTANTIATE_TEST_SUITE_P(
    Points, Easing,
    ::testing::Values(EaseCase{E::EaseType::easeNone, 0.37f, 0.37f},
                      EaseCase{E::EaseType::easeInOutSine, 0.0f, 0.0f},
                      EaseCase{E::EaseType::easeInOutSine, 0.5f, 0.5f},
                      EaseCase{E::EaseType::easeInOutSine, 1.0f, 1.0f},
                      EaseCase{E::EaseType::easeOutBounce, 0.0f, 0.0f},
                      EaseCase{E::EaseType::easeOutBounce, 0.2f, 0.3025f},   // first arc
                      EaseCase{E::EaseType::easeOutBounce, 0.5f, 0.765625f}, // second arc
                      EaseCase{E::EaseType::easeOutBounce, 0.8f, 0.94f},     // third arc
                      EaseCase{E::EaseType::easeOutBounce, 1.0f, 1.0f},
                      // No special case at the ends: 0 exactly at 0, just above 1 at 1.
                      EaseCase{E::EaseType::easeOutElastic, 0.0f, 0.0f},
                      EaseCase{E::EaseType::easeOutElastic, 1.0f, 1.0f + 0.5f / 1024.0f}));

TEST(EasingsHelper, UnknownEaseReturnsTheInput) {
    // 42 matches no ease, and the comparison is exact because the fallback hands the input back
    // without any arithmetic.
    EXPECT_EQ(E::EaseValue(0.3f, static_cast<E::EaseType>(42)), 0.3f);
}

TEST(MathTools, RemapIsLinearAndUnclamped) {
    struct Case {
        float v, oldMin, oldMax, newMin, newMax, expected;
    };
    // The result is newMin plus the same fraction of the new range: 7 in 0..14 is one half, so 0.2
    // + 0.5 * 0.15 = 0.275. The value 15 in 0..10 keeps its fraction of 1.5 instead of stopping at
    // 1. The last case has a reversed old range, where (2 - 4) / (0 - 4) is still 0.5.
    for (const Case& c : std::vector<Case>{{5, 0, 10, 0, 100, 50},
                                           {15, 0, 10, 0, 1, 1.5f},
                                           {-5, 0, 10, 0, 1, -0.5f},
                                           {7, 0, 14, 0.2f, 0.35f, 0.275f},
                                           {2, 4, 0, 0, 1, 0.5f}})
        EXPECT_NEAR(game::MathTools::Remap(c.v, c.oldMin, c.oldMax, c.newMin, c.newMax), c.expected,
                    1e-6f);
}

TEST(AnimationCurve, EaseInOutIsFlatAtBothEndsAndHoldsOutside) {
    const auto curve = game::AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 1.0f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
    // A straight line would give 0.01 here. A result under 0.001 needs a curve that leaves its
    // first key almost without slope, and the next check asks the same of the last key.
    EXPECT_LT(curve.Evaluate(0.01f), 0.001f);
    EXPECT_GT(curve.Evaluate(0.99f), 0.999f);
    EXPECT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 1.0f);
    // A curve without keys evaluates to 0 instead of failing.
    EXPECT_EQ(game::AnimationCurve{}.Evaluate(0.5f), 0.0f);
}

TEST(Extensions, GetRandomOfAnEmptyListIsTheDefault) {
    engine::Random random(1);
    EXPECT_EQ(game::Extensions::GetRandom(std::vector<int*>{}, random), nullptr);
    // For plain values the default looks like a real element: a caller that gets 0 can't tell an
    // empty list from a list holding 0.
    EXPECT_EQ(game::Extensions::GetRandom(std::vector<int>{}, random), 0);
}

TEST(Extensions, GetRandomReachesEveryIndexAndFollowsTheSeed) {
    const std::vector<int> list{10, 11, 12, 13};
    // Two generators with the same seed, each advanced by one pick per turn, must agree on every
    // draw. That keeps random choices repeatable for a given seed.
    engine::Random a(7);
    engine::Random b(7);
    std::set<int> seen;
    // With four elements, 200 draws leave practically no chance of missing one, and the fixed seed
    // makes the outcome the same on each run. A pick that left out the first or last index would
    // show in the set.
    for (int i = 0; i < 200; ++i) {
        const int pick = game::Extensions::GetRandom(list, a);
        EXPECT_EQ(pick, game::Extensions::GetRandom(list, b));
        seen.insert(pick);
    }
    EXPECT_EQ(seen, (std::set<int>{10, 11, 12, 13}));
}

TEST(Extensions, SetActiveAndInactiveShowAndHideTheObject) {
    engine::Runtime rt;
    auto& object = rt.CreateObject("o");
    struct Probe : engine::Component {};
    auto& probe = object.AddComponent<Probe>();
    // Given a component, the helpers switch the object that owns it; given an object, they switch
    // that object directly. The four calls alternate between both forms and both directions, so
    // each check sees a real change.
    game::Extensions::SetInactive(probe);
    EXPECT_FALSE(object.activeSelf());
    game::Extensions::SetActive(object);
    EXPECT_TRUE(object.activeSelf());
    game::Extensions::SetInactive(object);
    EXPECT_FALSE(object.activeSelf());
    game::Extensions::SetActive(probe);
    EXPECT_TRUE(object.activeSelf());
}

TEST(Pool, EmptyPoolWithoutCreationFunctionYieldsNothing) {
    game::Pool<std::string> pool(4, nullptr);
    // With nothing stored and no way to create, the answer is an empty optional and not a default
    // string, so callers have to check it before use.
    EXPECT_FALSE(pool.Create().has_value());
    EXPECT_EQ(pool.GetSize(), 0);
}

TEST(Pool, StoredObjectsComeBackResetAndWithoutSecondInit) {
    int made = 0;
    int inits = 0;
    // Each callback leaves a mark in the string, so the text of an object tells which callbacks
    // ran on it and in what order.
    game::Pool<std::string> pool(
        2, [&] { return "made" + std::to_string(++made); }, [](std::string& s) { s += "|reset"; },
        [&](std::string& s) {
            ++inits;
            s += "|init";
        });
    const auto first = pool.Create();
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, "made1|init");
    pool.Store(*first);
    // This string was never made by the pool. Store takes it all the same, and it later gets the
    // reset but no init.
    pool.Store("other");
    EXPECT_EQ(pool.GetSize(), 2);
    EXPECT_EQ(pool.Create(), "other|reset"); // the last stored comes out first
    // The object made first was initialised when it was created, so coming back from the pool adds
    // the reset mark and no second init mark.
    EXPECT_EQ(pool.Create(), "made1|init|reset");
    // The pool is empty again, so Create falls back to the creation function. The two inits
    // counted below belong to made1 and made2.
    EXPECT_EQ(pool.Create(), "made2|init");
    EXPECT_EQ(inits, 2);
    EXPECT_EQ(pool.GetSize(), 0);
}

// A balance, the amount added to it, negative for spending, and the sum after limiting it to the
// range of an int.
struct CreditCase {
    const char* name;
    int balance, amount, expected;
};

class Credit : public ::testing::TestWithParam<CreditCase> {};

TEST_P(Credit, AddsAndStopsAtTheLimitsOfAnInt) {
    EXPECT_EQ(game::MathTools::AddCredit(GetParam().balance, GetParam().amount),
              GetParam().expected);
}

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
// Adding 25 to kMax - 1 would end 24 above the largest int, so the result stops at kMax, and kMin
// - 1 stops at kMin in the same way. Extreme operands alone must not trigger the limit: kMax +
// kMin is exactly -1 and has to come back unchanged.
INSTANTIATE_TEST_SUITE_P(Sums, Credit,
                         ::testing::Values(CreditCase{"Plain", 0, 5, 5},
                                           CreditCase{"Spending", 40, -15, 25},
                                           CreditCase{"UpToTheLimit", kMax - 1, 1, kMax},
                                           CreditCase{"PastTheLimit", kMax - 1, 25, kMax},
                                           CreditCase{"LimitPlusLimit", kMax, kMax, kMax},
                                           CreditCase{"BelowTheLowestInt", kMin, -1, kMin},
                                           CreditCase{"LimitsCancel", kMax, kMin, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
