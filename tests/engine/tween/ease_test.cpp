/*
 * Checks the easing curves at their ends, against each other and inside running tweens. One group
 * of tests runs for each ease that AllEases lists, so an ease added there is covered without a
 * change here. A second group compares the in, out and in-out curves of a family, which the checks
 * of the ends cannot tell apart. The rest pins down the shape of Flash and the names that are
 * refused. EaseName also supplies the test names, so its results must be unique and usable as
 * gtest names.
 */
#include "engine/tween/ease.hpp"
#include "tween_world.hpp"

#include <gtest/gtest.h>
#include <string>

using engine::tween::AllEases;
using engine::tween::Ease;
using engine::tween::EaseName;
using engine::tween::Evaluate;

namespace {

class EveryEase : public ::testing::TestWithParam<Ease> {};

// The comparisons are exact on purpose: a curve computed by formula can miss 1 by a rounding
// error, and a tween would then stop just short of its end.
TEST_P(EveryEase, StartsAtZeroAndEndsExactlyAtOne) {
    const Ease e = GetParam();
    EXPECT_EQ(Evaluate(e, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(e, 1.0f), 1.0f);
    // Outside 0..1 (and NaN) the ends hold.
    EXPECT_EQ(Evaluate(e, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(e, 7.0f), 1.0f);
    // NaN fails every ordered comparison, so range checks have to be written with it in mind. It
    // counts as the start.
    EXPECT_EQ(Evaluate(e, std::nanf("")), 0.0f);
}

TEST_P(EveryEase, ATweenLandsExactlyOnItsEndValue) {
    test::TweenWorld w;
    test::Probe& probe = w.MakeProbe();
    probe.value = 3.0f;
    auto& object = w.Make();
    object.transform().SetPosition({1.0f, 2.0f, 3.0f});
    // These decimals have no exact binary form, so start + (end - start) could be off in the last
    // bit. The tween must deliver the end value itself.
    const engine::Vec3 target{-4.1f, 0.3f, 9.7f};

    auto value = w.Value(probe, -7.25f, 0.3f, {.ease = GetParam()});
    auto move = engine::tween::Move(object.transform(), target, 0.3f, {.ease = GetParam()});
    EXPECT_GT(w.FramesUntilDone(value), 0);
    // Only the first tween is waited for. The move has the same duration and must finish in the
    // same frame.
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(probe.value, -7.25f);
    EXPECT_EQ(object.transform().position(), target);
}

TEST_P(EveryEase, NameRoundTrips) {
    // An empty optional never equals a value, so a name that does not parse fails here too.
    EXPECT_EQ(engine::tween::ParseEase(EaseName(GetParam())), GetParam());
}

INSTANTIATE_TEST_SUITE_P(All, EveryEase, ::testing::ValuesIn(AllEases().begin(), AllEases().end()),
                         [](const auto& info) { return std::string(EaseName(info.param)); });

// In, out and in-out of one family must be the same curve mirrored: catches a swapped or
// miswired entry in the table.
struct Family {
    Ease in, out, inOut;
};

class Families : public ::testing::TestWithParam<Family> {};

// A family is mirrored when out(t) = 1 - in(1 - t). For the quadratic one at 0.25, in(0.75) is
// 0.5625 and out is 0.4375.
TEST_P(Families, OutMirrorsInAndInOutIsHalfwayAtHalfTime) {
    const Family f = GetParam();
    for (float t = 0.05f; t < 1.0f; t += 0.05f) {
        // Tolerance covers tweeny's rounding and its elastic curves snapping at 0.999.
        EXPECT_NEAR(Evaluate(f.out, t), 1.0f - Evaluate(f.in, 1.0f - t), 2e-3f)
            << EaseName(f.out) << " at " << t;
    }
    EXPECT_NEAR(Evaluate(f.inOut, 0.5f), 0.5f, 1e-3f) << EaseName(f.inOut);
    // At a quarter of the time in-out is still in its slow first half: 0.125 against 0.4375 for
    // the quadratic family. This tells an in-out entry from an out entry.
    EXPECT_LT(Evaluate(f.inOut, 0.25f), Evaluate(f.out, 0.25f)) << EaseName(f.inOut);
}

INSTANTIATE_TEST_SUITE_P(
    All, Families,
    ::testing::Values(Family{Ease::InSine, Ease::OutSine, Ease::InOutSine},
                      Family{Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
                      Family{Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
                      Family{Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
                      Family{Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
                      Family{Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
                      Family{Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
                      Family{Ease::InBack, Ease::OutBack, Ease::InOutBack},
                      Family{Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
                      Family{Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}),
    [](const auto& info) { return std::string(EaseName(info.param.out)); });

TEST(Flash, RisesFastAndSettlesWithoutOvershoot) {
    float previous = 0.0f;
    for (int i = 1; i <= 100; ++i) {
        // Computed from the integer rather than by adding 0.01, so errors do not build up and the
        // last sample is exactly 1.
        const float v = Evaluate(Ease::Flash, static_cast<float>(i) / 100.0f);
        EXPECT_GE(v, previous) << "at " << i;
        EXPECT_LE(v, 1.0f);
        previous = v;
    }
    EXPECT_GT(Evaluate(Ease::Flash, 0.2f), 0.5f);   // most of the way early...
    EXPECT_GT(Evaluate(Ease::Flash, 0.5f), 0.95f);  // ...and nearly there at half time
    EXPECT_LT(Evaluate(Ease::Flash, 0.02f), 0.05f); // leaving 0 smoothly, not with a jump
}

TEST(EaseNames, UnknownNameIsRefused) {
    EXPECT_FALSE(engine::tween::ParseEase("outbounce").has_value()); // names are case-sensitive
    EXPECT_FALSE(engine::tween::ParseEase("").has_value());
}

} // namespace
