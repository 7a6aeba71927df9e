// Diamonds counted as each one arrives (not at the touch), at twice the rate while the costume is
// complete, and once even when the hero goes mid-flight; coins pulled to the coin counter and
// gone within their radius of it.

#include "engine/physics/character_mover.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/runtime.hpp"
#include "game/run/CoinMove.hpp"
#include "game/run/DiamondsController.hpp"
#include "game/run/PlayerCollisionController.hpp"
#include "game/run/TrackCoin.hpp"
#include "tests/game/run/run_world.hpp"

namespace {

using game::DiamondsController;

// Ten diamonds far down the track, aside; two coins.
constexpr const char* kDiamondLevel = R"({
  "track": {"sections": [{"length": 200, "width": 16}]},
  "pointer": {"position": [0, 0, 3]},
  "heroes": [{"type": "Korvath"}, {"type": "Duskren"}],
  "diamonds": [{"from": [-7, 1, 100], "to": [-7, 1, 109], "count": 10}],
  "coins": [[-7, 1, 60], {"from": [6, 1, 70], "to": [6, 1, 72], "count": 2}],
  "finish": {"position": [0, 0, 150], "endPoint": [0, 0, 154],
             "dolly": [[6, 2.5, 148], [7, 3.5, 154], [3, 4, 160], [-4, 3.5, 159], [-6, 2.5, 154]]},
  "enemy": {"position": [0, 0, 159]},
  "zones": [{"position": [0, 0, 172]}]
})";

// A run world on the level above, with shortcuts for finding diamonds, faking touches and reading
// the count.
struct Diamonds : test::RunWorld {
    Diamonds() : RunWorld(kDiamondLevel) {}

    // Searches afresh on each call and gives null once the diamond is gone, which the tests use to
    // check removal.
    engine::GameObject* Diamond(int i) const {
        engine::GameObject* level = w.rt.Find("Level");
        return level->Find(fmt::format("Track/Section0/Diamond_{}", i));
    }
    // Calls the hero's trigger handler directly with the object's first collider, so no run up to
    // it is needed. The object must have at least one collider.
    void Touch(engine::GameObject& other) const {
        Hero().GetComponent<game::PlayerCollisionController>()->OnTriggerEnter(
            *other.GetComponents<engine::Collider>().front());
    }
    int Counted() const { return gameC().DiamondsCurrentLevel; }
};

TEST(DiamondsController, CountedEachAsItArrivesAndThenGone) {
    Diamonds d;
    for (int i = 0; i < 10; ++i)
        d.Touch(*d.Diamond(i));
    // Diamond 0 is touched twice, yet the total below must be 10, not 11.
    d.Touch(*d.Diamond(0)); // a second touch of a flying diamond
    EXPECT_EQ(d.Counted(), 0) << "nothing at the touch";
    d.Seconds(1.0);
    EXPECT_EQ(d.Counted(), 10);
    // The event is raised once per diamond, not once for the whole batch.
    EXPECT_EQ(d.Count("OnDiamondCounted"), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(d.Diamond(i), nullptr) << i;
}

TEST(DiamondsController, FliesTwiceAsFastWhileTheCostumeIsComplete) {
    Diamonds d;
    auto& diamond = *d.Diamond(0)->GetComponent<DiamondsController>();
    EXPECT_FLOAT_EQ(diamond.speed, 35.0f);
    d.gameC().OnAllFilled.Raise();
    // A second raise in a row must not double again: 35 becomes 70 and stays there, not 140.
    d.gameC().OnAllFilled.Raise();
    EXPECT_FLOAT_EQ(diamond.speed, 70.0f);
    d.gameC().OnAllDisfilled.Raise();
    EXPECT_FLOAT_EQ(diamond.speed, 35.0f);
}

TEST(DiamondsController, ADiamondWhoseHeroGoesMidFlightCountsOnce) {
    Diamonds d;
    d.Touch(*d.Diamond(0));
    // One frame leaves the diamond under way but not yet counted, so the hero is removed in the
    // middle of the flight.
    d.Frames(1);
    ASSERT_EQ(d.Counted(), 0);
    d.w.rt.Destroy(d.Hero());
    d.Seconds(0.5);
    // The flight ends in a count even without its hero, and the diamond is still removed.
    EXPECT_EQ(d.Counted(), 1);
    EXPECT_EQ(d.Diamond(0), nullptr);
}

TEST(CoinMove, GoesOnItsFirstFrameWithinItsRadiusOfTheCounterPoint) {
    Diamonds d;
    engine::GameObject& near = d.w.rt.Find("Level")->AddChild("Near");
    auto& coin = near.AddComponent<game::CoinMove>("Player");
    // The counter has to be found by its tag as soon as the component is added, since the
    // positions below are set from _targetPosition before any frame runs.
    ASSERT_TRUE(coin._coinUITransform);
    // Four units off is already inside the radius, so the first frame hides this coin; the other
    // starts 60 units away and has to travel first.
    near.transform().SetPosition(coin._targetPosition + engine::Vec3{0.0f, 4.0f, 0.0f});
    engine::GameObject& far = d.w.rt.Find("Level")->AddChild("Far");
    far.AddComponent<game::CoinMove>("Player");
    far.transform().SetPosition(coin._targetPosition + engine::Vec3{0.0f, 0.0f, 60.0f});
    d.Frames(1);
    EXPECT_FALSE(near.activeSelf());
    EXPECT_TRUE(far.activeSelf());
    d.Seconds(1.5);
    // The coin is switched off, not destroyed, so its reference can still be read here.
    EXPECT_FALSE(far.activeSelf()); // pulled in
}

TEST(CoinMove, StaysStillWithoutItsTarget) {
    Diamonds d;
    engine::GameObject& o = d.w.rt.Find("Level")->AddChild("Lonely");
    o.transform().SetPosition({0.0f, 1.0f, 50.0f});
    o.AddComponent<game::CoinMove>("NoSuchTag");
    d.Seconds(0.5);
    EXPECT_TRUE(o.activeSelf());
    EXPECT_FLOAT_EQ(o.transform().position().z, 50.0f);
}

TEST(TrackCoin, TheShownHeroSendsItToTheCounterTheHiddenOneDoesNot) {
    Diamonds d;
    engine::GameObject& coin = d.Object("Track/Section0/Coin_0");
    // The hero's mover stands in for the collider that enters the coin's trigger.
    auto* hidden = d.Hero("Duskren").GetComponent<engine::CharacterMover>();
    coin.GetComponent<game::TrackCoin>()->OnTriggerEnter(*hidden);
    d.Frames(1);
    // The hidden hero's touch leaves the coin as it was, still able to react to the shown hero
    // next.
    EXPECT_EQ(coin.GetComponent<game::CoinMove>(), nullptr);
    coin.GetComponent<game::TrackCoin>()->OnTriggerEnter(
        *d.Hero().GetComponent<engine::CharacterMover>());
    d.Frames(1);
    EXPECT_NE(coin.GetComponent<game::CoinMove>(), nullptr);
    // The touch swaps components: CoinMove takes over and TrackCoin is gone, so no later touch can
    // start the pull again.
    EXPECT_EQ(coin.GetComponent<game::TrackCoin>(), nullptr);
    d.Seconds(1.5);
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_EQ(d.gameC().DiamondsCurrentLevel, 0); // a look only
}

} // namespace
