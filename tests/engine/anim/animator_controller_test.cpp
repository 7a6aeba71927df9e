/*
 * Checks that an AnimatorController refuses bad definitions, logs why, and stays usable. One
 * parameterised test feeds a broken transition per row into the same small controller, then adds a
 * good one. A second test covers taken or empty names and the default state.
 */
#include "engine/anim/animator_controller.hpp"
#include "engine/core/log.hpp"

#include <gtest/gtest.h>

using engine::AnimatorController;
using engine::AnimatorTransitionDefinition;
using engine::ConditionMode;
using engine::ParameterKind;

namespace {

struct RefusalCase {
    const char* name;
    AnimatorTransitionDefinition transition;
    const char* message; // part of the logged reason
};

class RefusedTransitions : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedTransitions, AreLoggedAndLeaveTheRestWorking) {
    AnimatorController c("hero");
    c.AddParameter("Run", ParameterKind::Trigger);
    c.AddParameter("Fly", ParameterKind::Bool);
    c.AddParameter("Count", ParameterKind::Int);
    c.AddState({"Idle"});
    // "Run" names both a trigger and a state here: in a transition, .to looks among the states and
    // a condition looks among the parameters.
    c.AddState({"Run"});
    // Capture starts after the setup, so the single line expected below can only come from the
    // refused transition.
    engine::log::Capture log;
    EXPECT_FALSE(c.AddTransition(GetParam().transition));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("\"hero\"")) << log.Lines()[0];
    EXPECT_TRUE(log.Contains(GetParam().message)) << log.Lines()[0];
    EXPECT_TRUE(c.transitions().empty());
    EXPECT_TRUE(c.AddTransition({.from = "Idle", .to = "Run", .conditions = {{"Run"}}}));
}

// Each row breaks one rule. Rows without .from leave from any state, so only their target and
// conditions can be at fault. NeverWaits has neither a condition nor an exit time.
INSTANTIATE_TEST_SUITE_P(
    AnimatorController, RefusedTransitions,
    ::testing::Values(
        RefusalCase{"UnknownSource",
                    {.from = "Walk", .to = "Run", .conditions = {{"Run"}}},
                    "no state \"Walk\""},
        RefusalCase{"UnknownTarget",
                    {.from = "Idle", .to = "Swim", .conditions = {{"Run"}}},
                    "no state \"Swim\""},
        RefusalCase{
            "UnknownParameter", {.to = "Run", .conditions = {{"Jump"}}}, "no parameter \"Jump\""},
        RefusalCase{"IntTestedAsBool",
                    {.to = "Run", .conditions = {{"Count", ConditionMode::If}}},
                    "\"Count\" is a int"},
        RefusalCase{"TriggerTestedAsInt",
                    {.to = "Run", .conditions = {{"Run", ConditionMode::Greater, 1}}},
                    "\"Run\" is a trigger"},
        RefusalCase{"NeverWaits", {.from = "Idle", .to = "Run"}, "neither a condition"},
        RefusalCase{"NegativeExitTime",
                    {.from = "Idle", .to = "Run", .hasExitTime = true, .exitTime = -1.0f},
                    "exit time -1"},
        RefusalCase{"NegativeFade",
                    {.from = "Idle", .to = "Run", .conditions = {{"Run"}}, .duration = -0.5f},
                    "cross-fade of -0.5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnimatorController, RefusesTakenNamesAndKeepsTheFirstStateAsDefault) {
    AnimatorController c("hero");
    engine::log::Capture log;
    EXPECT_TRUE(c.AddParameter("Run", ParameterKind::Trigger));
    EXPECT_FALSE(c.AddParameter("Run", ParameterKind::Bool));
    EXPECT_TRUE(c.AddState({"Idle"}));
    EXPECT_FALSE(c.AddState({"Idle"}));
    EXPECT_FALSE(c.AddState({""}));
    EXPECT_TRUE(c.AddState({"Run"}));
    // Indices follow the order of accepted states: Idle is 0 and Run is 1, as the refused "Idle"
    // and "" take no index.
    EXPECT_EQ(c.defaultState(), 0);
    EXPECT_FALSE(c.SetDefaultState("Walk"));
    EXPECT_TRUE(c.SetDefaultState("Run"));
    EXPECT_EQ(c.defaultState(), 1);
    // One line per refusal: the second "Run", the second "Idle", the empty name and the unknown
    // default "Walk".
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(c.parameters().size(), 1u);
    EXPECT_EQ(c.parameters()[0].kind, ParameterKind::Trigger);
}

} // namespace
