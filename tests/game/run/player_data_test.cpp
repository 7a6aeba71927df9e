// A hero's body model: slots filling and emptying through their stages, the costume events,
// the random slot choices, the push of the body pieces and the bare body.

#include "tests/game/run/body_fixture.hpp"

#include <map>
#include <set>

namespace {

using game::BodyParts;

// The steps of a case run in order on one body, so each row's expectations build on the rows
// before it.
struct Step {
    char action; // 'g': a piece arrives in the slot, 'l': the slot loses its piece
    std::size_t slot;
    // F shows up when every slot is filled after the step and D when at least one is not. Empty
    // means the step raises nothing, as for the first piece in a three-stage slot, which does not
    // fill it yet.
    std::string raised; // the costume events this step raises
    // Runs from 0 to the number of stages less one and stops at both ends: a second piece in a
    // two-stage slot leaves it at 1, and a loss at 0 leaves it at 0.
    int count;          // the slot's stage afterwards
    // Cannot be worked out from count alone: a three-stage slot at stage 1 is unfilled on the way
    // up but still filled on the way down from 2.
    bool filled;
};

struct FillCase {
    std::string name;
    std::vector<test::SlotSpec> slots;
    std::vector<Step> steps;
};

class SlotFilling : public ::testing::TestWithParam<FillCase> {};

TEST_P(SlotFilling, StagesAndCostumeEventsFollowEachPiece) {
    const FillCase& c = GetParam();
    test::BodyWorld b(c.slots);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& s = c.steps[i];
        // Each step is compared with its own events only, so those of earlier steps have to go
        // first.
        b.costume.clear();
        // Any action other than 'g' runs as a loss.
        if (s.action == 'g')
            b.slots[s.slot]->OnGetNewPart(b.Piece());
        else
            b.slots[s.slot]->OnLosePart();
        EXPECT_EQ(b.costume, s.raised) << "step " << i;
        EXPECT_EQ(b.slots[s.slot]->count, s.count) << "step " << i;
        EXPECT_EQ(b.slots[s.slot]->IsFilled, s.filled) << "step " << i;
        EXPECT_EQ(b.Shown(s.slot), s.count) << "step " << i << ": the stage shown";
    }
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Slots, SlotFilling,
    ::testing::Values(
        // Two stages: one piece fills the slot; the costume is complete with the last slot.
        FillCase{"TwoStages",
                 {{BodyParts::Head, 2}, {BodyParts::Trusi, 2}},
                 {{'g', 0, "D", 1, true},
                  {'g', 1, "F", 1, true},
                  {'l', 0, "D", 0, false},
                  {'g', 0, "F", 1, true}}},
        // A second piece in a filled slot keeps it filled and tells the costume again.
        FillCase{"TwoStagesTwice",
                 {{BodyParts::Head, 2}},
                 {{'g', 0, "F", 1, true}, {'g', 0, "F", 1, true}, {'l', 0, "D", 0, false}}},
        // Three stages: only the last stage counts as filled; losing one stage keeps it filled,
        // so the costume still counts as complete.
        FillCase{"ThreeStages",
                 {{BodyParts::Head, 3}},
                 {{'g', 0, "", 1, false},
                  {'g', 0, "F", 2, true},
                  {'l', 0, "F", 1, true},
                  {'l', 0, "D", 0, false},
                  {'l', 0, "D", 0, false}}},
        FillCase{"ThreeStagesBesideTwo",
                 {{BodyParts::Head, 3}, {BodyParts::Boot_Left, 2}},
                 {{'g', 1, "D", 1, true},
                  {'g', 0, "", 1, false},
                  {'g', 0, "F", 2, true},
                  {'g', 0, "F", 2, true}}}),
    [](const auto& info) { return info.param.name; });

TEST(PlayerData, ArrivalsRaiseOnGetPartShowTheCapPlayTheEffectAndPushTheBodyBack) {
    test::BodyWorld b({{BodyParts::Head, 2}});
    int arrivals = 0;
    b.data->OnGetPart.Add([&] { ++arrivals; });
    EXPECT_FALSE(b.caps[0]->activeSelf());
    game::Snapable& first = b.Piece();
    b.slots[0]->OnGetNewPart(first);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(b.caps[0]->activeSelf());
    EXPECT_TRUE(b.effects[0]->isPlaying());
    EXPECT_EQ(b.slots[0]->CurrentPartOBj.Get(), &first);
    // An impulse of 150 back on a body of mass 2.
    EXPECT_NEAR(b.bodies[0]->velocity().z, -75.0f, 1e-3f);

    game::Snapable& second = b.Piece();
    b.slots[0]->OnGetNewPart(second);
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(b.slots[0]->CurrentPartOBj.Get(), &second) << "it holds the newer piece";

    // Clears what the arrivals left in the velocity, so that the value read below is the push of
    // the loss alone: 300 on mass 2 gives 150.
    b.bodies[0]->SetVelocity(engine::Vec3(0.0f));
    b.slots[0]->OnLosePart();
    EXPECT_FALSE(b.caps[0]->activeSelf());
    EXPECT_EQ(second.state(), game::Snapable::State::Dropped);
    EXPECT_EQ(b.slots[0]->CurrentPartOBj.Get(), nullptr);
    EXPECT_NEAR(b.bodies[0]->velocity().z, -150.0f, 1e-3f) << "twice the push when lost";
}

// With no filled slot to pick, the random loss raises no event at all, unlike OnLosePart called
// directly on an empty slot, which still raises D.
TEST(PlayerData, LosingARandomPartWithNoneFilledChangesNothing) {
    test::BodyWorld b({{BodyParts::Head, 2}, {BodyParts::Trusi, 2}});
    b.data->LoseRandomPart();
    EXPECT_EQ(b.costume, "");
    EXPECT_EQ(b.data->GetCountOfParts(), 0);
    for (auto* body : b.bodies)
        EXPECT_EQ(body->velocity(), engine::Vec3(0.0f));
}

// Only one slot is filled, so the random loss has a single possible outcome and the test needs no
// seed.
TEST(PlayerData, CountsAndLosesOnlyFilledSlots) {
    test::BodyWorld b({{BodyParts::Head, 2}, {BodyParts::Trusi, 2}, {BodyParts::Leg_Left, 2}});
    b.slots[2]->OnGetNewPart(b.Piece());
    EXPECT_EQ(b.data->GetCountOfParts(), 1);
    EXPECT_EQ(b.data->GetMaxPartsCount(), 3);
    EXPECT_FALSE(b.data->IsAllFilled());
    // Drops the D raised by the arrival, so the one expected below can only come from the loss.
    b.costume.clear();
    b.data->LoseRandomPart();
    EXPECT_FALSE(b.slots[2]->IsFilled);
    EXPECT_EQ(b.costume, "D");
    EXPECT_EQ(b.data->GetBodyData(BodyParts::Trusi)->PartVisualController.Get(), b.slots[1]);
    EXPECT_EQ(b.data->GetBodyData(BodyParts::Boot_Left), nullptr);
}

struct RandomCase {
    std::string name;
    std::set<std::size_t> filled;
    // The empty slots while there are any, otherwise all the filled ones: with 0 and 2 filled out
    // of four, only 1 and 3 may come up.
    std::set<std::size_t> expected; // every slot the draws may give, each seen
};

class RandomSlot : public ::testing::TestWithParam<RandomCase> {};

TEST_P(RandomSlot, GetRandomUnfillPartDrawsUniformlyFromTheRightSlots) {
    const RandomCase& c = GetParam();
    test::BodyWorld b({{BodyParts::Head, 2},
                       {BodyParts::Arm_Left, 2},
                       {BodyParts::Arm_Right, 2},
                       {BodyParts::Trusi, 2}});
    // One piece is enough to fill a slot here, since each has two stages.
    for (std::size_t i : c.filled)
        b.slots[i]->OnGetNewPart(b.Piece());
    std::map<std::size_t, int> seen;
    constexpr int kDraws = 400;
    for (int i = 0; i < kDraws; ++i) {
        const game::PlayerBodyData slot = b.data->GetRandomUnfillPart();
        // The draw returns a slot's data, not its index, so the index is found by comparing
        // controllers. A null or foreign controller runs the search to the end and fails the
        // assertion below.
        std::size_t index = 0;
        while (index < b.slots.size() && b.slots[index] != slot.PartVisualController.Get())
            ++index;
        ASSERT_LT(index, b.slots.size());
        ++seen[index];
    }
    std::set<std::size_t> keys;
    // With four slots each should come up 100 times, with two 200, give or take 66. That is more
    // than six standard deviations of a uniform draw, so chance alone practically never fails it.
    for (const auto& [index, n] : seen) {
        keys.insert(index);
        // Uniform: each of k slots near kDraws / k.
        EXPECT_NEAR(n, kDraws / static_cast<int>(c.expected.size()), kDraws / 6) << index;
    }
    // The loop above sees only slots that were drawn; this comparison also catches an expected
    // slot that never came up.
    EXPECT_EQ(keys, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Costumes, RandomSlot,
                         ::testing::Values(RandomCase{"Empty", {}, {0, 1, 2, 3}},
                                           RandomCase{"Partial", {0, 2}, {1, 3}},
                                           RandomCase{"OneLeft", {0, 1, 2}, {3}},
                                           RandomCase{"Complete", {0, 1, 2, 3}, {0, 1, 2, 3}}),
                         [](const auto& info) { return info.param.name; });

// With no slots, "all filled" holds trivially, and the random choice returns data with a null
// controller, which callers have to check before use.
TEST(PlayerData, ABodyWithoutSlotsHasNoRandomSlot) {
    test::BodyWorld b({});
    EXPECT_TRUE(b.data->IsAllFilled());
    EXPECT_EQ(b.data->GetRandomUnfillPart().PartVisualController.Get(), nullptr);
    b.data->LoseRandomPart();
    EXPECT_EQ(b.costume, "");
}

TEST(PlayerData, ShowsAndHidesTheBareBody) {
    test::BodyWorld b({{BodyParts::Head, 2}});
    EXPECT_TRUE(b.bare->activeSelf()) << "the bare body's first look shows from the start";
    EXPECT_EQ(b.Shown(0), 0) << "and each slot's empty stage";
    b.data->DisableAllRenders();
    EXPECT_FALSE(b.bare->activeSelf());
    b.data->EnableAllRenders();
    EXPECT_TRUE(b.bare->activeSelf());
}

TEST(PlayerPartVisualController, ASoloControllerShowsNothingOnItsFirstFrame) {
    test::MainWorld w;
    engine::GameObject& o = w.rt.CreateObject("Bare");
    engine::GameObject& look = o.AddChild("Look");
    auto& controller = o.AddComponent<game::PlayerPartVisualController>();
    controller.RendersByFill.emplace_back(&look);
    // Set before the first step, because that frame settles what is shown. A body's slot shows its
    // empty stage from the start, while a solo controller hides even that look.
    controller.isSolo = true;
    w.rt.Step();
    EXPECT_FALSE(look.activeSelf());
}

} // namespace
