// A costume piece: spin and bob where it lies, the flight into its slot (fractions per frame,
// snap distances on fast and slow devices), its arrival, and its drop when knocked off.

#include "engine/time/time.hpp"
#include "tests/game/run/body_fixture.hpp"

#include <cmath>

namespace {

using engine::Vec3;

struct PieceWorld : test::BodyWorld {
    game::Snapable* piece = nullptr;
    engine::GameObject* anchor = nullptr;

    explicit PieceWorld(float distance, int startFps = 60)
        : BodyWorld({{game::BodyParts::Head, 2}}) {
        game::GameC::Instance()->StartFps = startFps;
        anchor = data->PlayerBodyDatas[0].PosForBodyPart.Get();
        anchor->transform().SetPosition({0.0f, 1.0f, 0.0f});
        piece = &Piece();
        piece->transform().SetPosition({0.0f, 1.0f, distance});
        w.rt.Step(); // the piece's first frame
        piece->transform().SetPosition({0.0f, 1.0f, distance});
    }
    float Distance() const {
        return glm::distance(piece->transform().position(), anchor->transform().position());
    }
    void Snap() { piece->OnSnap(data->PlayerBodyDatas[0]); }
};

TEST(Snapable, SpinsAndBobsWhereItLies) {
    PieceWorld p(20.0f);
    const float yaw = p.piece->transform().eulerAngles().y;
    float low = 100.0f, high = -100.0f;
    for (int i = 0; i < 60; ++i) {
        p.w.rt.Step();
        low = std::min(low, p.piece->transform().position().y);
        high = std::max(high, p.piece->transform().position().y);
    }
    EXPECT_NEAR(p.piece->transform().eulerAngles().y - yaw, 50.0f, 1.0f);
    EXPECT_GE(low, 1.0f - 1e-4f);
    EXPECT_LE(high, 1.5f + 1e-4f);
    EXPECT_GT(high - low, 0.45f) << "up by half a unit and down again, within 0.5 s";
}

struct FlightCase {
    std::string name;
    bool allFilled;
    float share; // of the remaining way, per frame
};

class Flight : public ::testing::TestWithParam<FlightCase> {};

TEST_P(Flight, CoversItsShareOfTheRemainingWayEachFrame) {
    const FlightCase c = GetParam();
    PieceWorld p(12.0f);
    if (c.allFilled) p.slots[0]->OnGetNewPart(p.Piece()); // the costume of one slot is complete
    EXPECT_FLOAT_EQ(p.piece->speed, c.allFilled ? 50.0f : 25.0f);
    float d = p.Distance();
    p.Snap(); // the first step is taken at once
    EXPECT_EQ(p.piece->state(), game::Snapable::State::Flying);
    for (int frame = 0; frame < 2 && d * (1.0f - c.share) > 0.75f; ++frame) {
        EXPECT_NEAR(p.Distance(), d * (1.0f - c.share), 1e-3f) << "frame " << frame;
        d = p.Distance();
        p.w.rt.Step();
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, Flight,
                         ::testing::Values(FlightCase{"Speed25", false, 5.0f / 12.0f},
                                           FlightCase{"Speed50AllFilled", true, 5.0f / 6.0f}),
                         [](const auto& info) { return info.param.name; });

struct SnapCase {
    std::string name;
    int startFps;
    float distance;
    float snap; // it lands once it is this near
};

class SnapDistance : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapDistance, ArrivesOnceCloseEnough) {
    const SnapCase c = GetParam();
    PieceWorld p(c.distance, c.startFps);
    int arrivals = 0;
    p.data->OnGetPart.Add([&] { ++arrivals; });
    p.Snap();
    const bool atOnce = c.distance <= c.snap;
    EXPECT_EQ(arrivals, atOnce ? 1 : 0);
    if (!atOnce) {
        // Each frame's check moves it while it is further than the snap distance, and lands it
        // once it is nearer.
        std::vector<float> checked{p.Distance()};
        while (arrivals == 0 && checked.size() < 100) {
            p.w.rt.Step();
            if (arrivals == 0) checked.push_back(p.Distance());
        }
        for (std::size_t i = 0; i + 1 < checked.size(); ++i)
            EXPECT_GT(checked[i], c.snap) << "it moved on from " << checked[i];
        EXPECT_LE(checked.back(), c.snap) << "and landed from " << checked.back();
    }
    EXPECT_EQ(p.piece->state(), game::Snapable::State::Attached);
    EXPECT_FALSE(p.piece->gameObject().activeSelf());
    EXPECT_EQ(p.piece->gameObject().parent(), p.anchor);
    EXPECT_EQ(p.piece->transform().position(), p.anchor->transform().position());
    EXPECT_TRUE(p.slots[0]->IsFilled);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, SnapDistance,
    ::testing::Values(SnapCase{"Fast60Near", 60, 5.0f, 0.75f},
                      SnapCase{"Fast60Far", 60, 30.0f, 0.75f},
                      SnapCase{"Exactly35", 35, 5.0f, 0.75f}, SnapCase{"Slow34", 34, 5.0f, 10.0f},
                      SnapCase{"Slow30WithinTen", 30, 9.5f, 10.0f},
                      SnapCase{"Slow30BeyondTen", 30, 14.0f, 10.0f},
                      // Before the start-up measure, the rate reads 0: a slow device.
                      SnapCase{"NotMeasuredYet", 0, 9.5f, 10.0f}),
    [](const auto& info) { return info.param.name; });

TEST(Snapable, OnlyALyingPieceTakesATouch) {
    PieceWorld p(12.0f);
    int arrivals = 0;
    p.data->OnGetPart.Add([&] { ++arrivals; });
    p.Snap();
    p.Snap(); // a second hero, or a second volume, in the same step
    EXPECT_FALSE(p.piece->IsLying());
    for (int i = 0; i < 30; ++i)
        p.w.rt.Step();
    EXPECT_EQ(arrivals, 1);
    p.Snap(); // attached
    p.slots[0]->OnLosePart();
    p.Snap(); // dropped
    for (int i = 0; i < 30; ++i)
        p.w.rt.Step();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(p.slots[0]->count, 0);
}

TEST(Snapable, ALostPieceDropsShrinksAndIsGoneAfterThreeQuartersOfASecond) {
    PieceWorld p(0.5f);
    p.Snap();
    ASSERT_EQ(p.piece->state(), game::Snapable::State::Attached);
    engine::Ref<engine::GameObject> object = &p.piece->gameObject();
    const float y = object->transform().position().y;
    p.slots[0]->OnLosePart();
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(object->parent(), nullptr) << "detached from the anchor";
    const double dropped = p.w.rt.time().GameTime();
    float highest = y;
    while (p.w.rt.time().GameTime() < dropped + 0.7) {
        p.w.rt.Step();
        ASSERT_TRUE(object);
        highest = std::max(highest, object->transform().position().y);
    }
    EXPECT_GT(highest, y + 1.0f) << "kicked up";
    EXPECT_LT(object->transform().localScale().x, 0.2f) << "shrinking";
    while (p.w.rt.time().GameTime() < dropped + 0.75 + 1.0 / 60.0)
        p.w.rt.Step();
    p.w.rt.Step(); // destruction at the end of the frame the shrink ended in
    EXPECT_FALSE(object);
}

} // namespace
