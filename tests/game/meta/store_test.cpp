// The skin store: what it opens on, buying the diamond skin, earning the video skin, turning
// the turntable to a skin, the hero row, and leaving.

#include "engine/anim/animator.hpp"
#include "engine/camera/camera.hpp"
#include "engine/core/rect.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/meta/StoreButtonController.hpp"
#include "game/meta/StoreBuyController.hpp"
#include "game/save/SaveDocument.hpp"
#include "store_world.hpp"

#include <algorithm>
#include <cmath>

namespace {

using game::CharacterType;
using test::StoreWorld;

// The StoreWorld constructor has already opened the store, waited for the opening turn to end and
// run two more frames, so the checks read a settled screen. With no setup the record is a new
// game's, wearing the free skin, hence angle 0 and the free outline.
TEST(Store, OpensOnDuskrenInTheSkinItWearsWithItsPricesAndItsWatchCount) {
    StoreWorld s;
    EXPECT_EQ(s.d.w.fakes.ads.Count("HideBanner"), 1);
    // Compares addresses, not contents: the store works on the saved record itself, so what it
    // changes can be read straight back through Record().
    EXPECT_EQ(s.store().CurrentData, &s.Record(CharacterType::Duskren));
    for (const char* point : {"freeSkinPoint", "diamondsSkinPoint", "adSkinPoint"})
        EXPECT_EQ(s.Object(point).childCount(), 2u) << point; // its pedestal and one model
    EXPECT_NEAR(s.TurntableAngle(), 0.0f, 0.01f);
    EXPECT_TRUE(s.Shown("FreeOutline"));
    EXPECT_FALSE(s.Shown("DiamondOutline"));
    EXPECT_FALSE(s.Shown("ADOutline"));
    EXPECT_EQ(s.Text("DiamondsText"), "200");
    EXPECT_FALSE(s.Usable("DiamondsButton")); // a new game has no coins
    EXPECT_EQ(s.Text("ADText"), "0 / 2");
    EXPECT_TRUE(s.Usable("AdButton"));
}

// Covers the exact boundary: a balance equal to the price is enough and leaves 0 coins.
TEST(Store, BuyingA200CoinSkinWithExactly200CoinsPutsItOnAndTurnsTo120) {
    StoreWorld s([](game::GameData& g) { g.Coins.Value(200); });
    s.Turn("SelectDiamondButton");
    // Turning to an unowned skin keeps the skin in use and offers the purchase.
    EXPECT_EQ(s.Record(CharacterType::Duskren).SkinUsedByNow, 0);
    EXPECT_TRUE(s.Shown("FreeOutline"));
    // The label and the outline stay on the worn skin while the table shows another one; only the
    // purchase button depends on what the table is turned to and on the balance.
    ASSERT_TRUE(s.Usable("DiamondsButton"));

    ASSERT_TRUE(s.Click("DiamondsButton"));
    // The table already stands at 120 from the earlier turn, yet the purchase must raise the event
    // once more. RunUntil counts from this point, after the frame stepped by Click, and throws if
    // nothing comes within 120 frames.
    s.RunUntil("OnPlatformEndRotate");
    s.d.w.rt.Run(2);
    const game::StoreSkinData& duskren = s.Record(CharacterType::Duskren);
    EXPECT_EQ(s.saved().Coins.Value(), 0);
    EXPECT_TRUE(duskren.IsDiamondSkinAvailable);
    EXPECT_EQ(duskren.SkinUsedByNow, 1);
    EXPECT_NEAR(s.TurntableAngle(), 120.0f, 0.01f);
    EXPECT_TRUE(s.Shown("DiamondOutline"));
    EXPECT_FALSE(s.Shown("FreeOutline"));
    EXPECT_FALSE(s.Shown("DiamondsButton"));
    // Written at once: the profile holds the purchase.
    const std::string stored = s.d.w.fakes.profile.prefs().GetString("Data", "");
    // This matches raw JSON text, so it depends on the order of the fields and on there being no
    // spaces. Reordering the record's fields when it is written would break this check even if the
    // values were right.
    EXPECT_NE(stored.find(R"("DuskrenData":{"Value":{"IsCharacterAvailable":false,)"
                          R"("IsAdSkinAvailable":false,"IsDiamondSkinAvailable":true)"),
              std::string::npos)
        << stored;
}

// Starts one coin short of the price, then continues in the same store with enough for two
// purchases, so that ownership is the only thing left to stop the second.
TEST(Store, TheDiamondSkinIsBoughtOnlyWhenTheBalanceCoversItAndOnlyOnce) {
    StoreWorld s([](game::GameData& g) { g.Coins.Value(199); });
    s.Turn("SelectDiamondButton");
    EXPECT_TRUE(s.Shown("DiamondsButton"));
    EXPECT_EQ(s.Text("DiamondsText"), "200");
    EXPECT_FALSE(s.Click("DiamondsButton"));
    // The purchase is called directly on the controller from here on. The button refuses the click
    // by itself, so only a direct call shows that the controller checks the balance too.
    auto* buy = s.Object("StoreScene").GetComponent<game::StoreBuyController>();
    buy->BuyByDiamands(); // whatever the screen shows
    EXPECT_EQ(s.saved().Coins.Value(), 199);
    EXPECT_FALSE(s.Record(CharacterType::Duskren).IsDiamondSkinAvailable);

    s.saved().Coins.Value(450);
    s.d.w.rt.Run(90); // past the throttle window
    // Counts the save records in the trace afresh on each call. The difference between two calls
    // is the number of writes made in between, whatever was written during start-up.
    const auto writes = [&] {
        return std::count_if(s.d.w.trace.begin(), s.d.w.trace.end(),
                             [](const auto& r) { return r["type"] == "save"; });
    };
    const auto before = writes();
    buy->BuyByDiamands();
    // One write holds the price paid, the skin and its use: a kill never keeps only the price.
    EXPECT_EQ(writes(), before + 1);
    // Reads back the stored text rather than the live record, which would show the new values even
    // if they had never been written. 450 coins less 200 leaves 250.
    const auto stored = game::SaveDocument::Parse(s.d.w.fakes.profile.prefs().GetString("Data"));
    ASSERT_TRUE(stored.data);
    EXPECT_EQ(stored.data->Game.Coins.Value(), 250);
    EXPECT_TRUE(stored.data->Game.DuskrenData.Value().IsDiamondSkinAvailable);
    // The remaining 250 coins would still cover the price of 200, so the unchanged balance proves
    // that ownership is checked.
    buy->BuyByDiamands(); // owned now: nothing more to pay
    EXPECT_EQ(s.saved().Coins.Value(), 250);
}

TEST(Store, TheVideoSkinTakesTwoRewardsThenIsPutOnAtMinus120) {
    StoreWorld s;
    ASSERT_TRUE(s.Click("AdButton"));
    EXPECT_EQ(s.d.w.fakes.ads.Count("ShowRewardedVideo"), 1);
    // WatchVideo raises the reward before the close, the order of a video watched to its end. One
    // reward of the two needed moves the count but must not unlock the skin.
    s.WatchVideo();
    s.d.w.rt.Step();
    EXPECT_EQ(s.Record(CharacterType::Duskren).CurrentlyAdWatched, 1);
    EXPECT_FALSE(s.Record(CharacterType::Duskren).IsAdSkinAvailable);
    EXPECT_EQ(s.Text("ADText"), "1 / 2");

    ASSERT_TRUE(s.Click("AdButton"));
    s.WatchVideo();
    // No selection control is pressed here: the second reward itself has to turn the table to the
    // new skin. TurntableAngle folds angles above 180, so a rotation of 240 reads as -120.
    s.RunUntil("OnPlatformEndRotate");
    s.d.w.rt.Run(2);
    const game::StoreSkinData& duskren = s.Record(CharacterType::Duskren);
    EXPECT_EQ(duskren.CurrentlyAdWatched, 2);
    EXPECT_TRUE(duskren.IsAdSkinAvailable);
    EXPECT_EQ(duskren.SkinUsedByNow, 2);
    EXPECT_NEAR(s.TurntableAngle(), -120.0f, 0.01f);
    EXPECT_TRUE(s.Shown("ADOutline"));
    EXPECT_FALSE(s.Shown("AdButton"));
}

// Availability is switched after the store has opened, so the button must follow the ad service
// while the screen is up, not just at opening.
TEST(Store, TheWatchButtonWaitsForAVideoAndAClosedEarlyVideoCountsNothing) {
    StoreWorld s;
    s.d.w.fakes.ads.available = false;
    s.Turn("SelectAdButton");
    EXPECT_EQ(s.Text("ADText"), "0 / 2");
    EXPECT_FALSE(s.Usable("AdButton"));
    s.d.w.fakes.ads.available = true;
    s.d.w.rt.Step();
    ASSERT_TRUE(s.Click("AdButton"));
    // Closing without a reward must also drop the store's pending request. Otherwise the reward of
    // the later video would be credited here and the count would be 1.
    s.d.w.fakes.ads.Closed();
    s.d.w.rt.Step();
    s.WatchVideo(); // a later video nobody asked the store for
    EXPECT_EQ(s.Record(CharacterType::Duskren).CurrentlyAdWatched, 0);
}

// One turn of the table: the control pressed, the angle it must reach, and the skin and outline
// expected afterwards. The angle and the skin in use are separate because the table also turns to
// skins that are not owned.
struct TurnCase {
    const char* control;
    float angle;
    int owned; // which skin is owned (1 diamond, 2 video) besides the free one
    int inUse; // SkinUsedByNow afterwards
    const char* outline;
};

class TurningTo : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurningTo, ASkinPutsItOnOnlyWhenTheHeroOwnsIt) {
    const TurnCase c = GetParam();
    StoreWorld s([&](game::GameData& g) {
        // The setup runs before the store is loaded, so the store opens already turned to the
        // owned skin. With owned 1 it starts at 120, and pressing the diamond control must still
        // end a turn there.
        game::StoreSkinData& d = g.DuskrenData.Value();
        d.IsDiamondSkinAvailable = c.owned == 1;
        d.IsAdSkinAvailable = c.owned == 2;
        d.SkinUsedByNow = c.owned; // wearing the owned one (0: the free skin)
    });
    s.Turn(c.control);
    EXPECT_NEAR(s.TurntableAngle(), c.angle, 0.01f);
    EXPECT_EQ(s.Record(CharacterType::Duskren).SkinUsedByNow, c.inUse);
    EXPECT_TRUE(s.Shown(c.outline));
}

// The first three rows turn to a skin the hero has, so it is put on. The last three turn to one it
// lacks: with the video skin owned, the diamond control brings the table to 120 but skin 2 and its
// outline stay.
INSTANTIATE_TEST_SUITE_P(Skins, TurningTo,
                         ::testing::Values(TurnCase{"SelectFreeButton", 0, 1, 0, "FreeOutline"},
                                           TurnCase{"SelectDiamondButton", 120, 1, 1,
                                                    "DiamondOutline"},
                                           TurnCase{"SelectAdButton", -120, 2, 2, "ADOutline"},
                                           TurnCase{"SelectDiamondButton", 120, 2, 2, "ADOutline"},
                                           TurnCase{"SelectAdButton", -120, 1, 1, "DiamondOutline"},
                                           TurnCase{"SelectAdButton", -120, 0, 0, "FreeOutline"}),
                         [](const auto& info) {
                             // Test names within a suite must be unique, and several rows share a
                             // control. Adding the owned skin separates them, as in
                             // SelectAdButtonOwning2 and SelectAdButtonOwning0.
                             return std::string(info.param.control) + "Owning" +
                                    std::to_string(info.param.owned);
                         });

// Click steps a single frame, so the second control is pressed while the first turn is still under
// way. The replaced turn must not raise its end event, or the diamond skin, which is owned here,
// would be put on.
TEST(Store, OnlyTheLastTurnAskedForEndsAndSelects) {
    StoreWorld s([](game::GameData& g) { g.DuskrenData.Value().IsDiamondSkinAvailable = true; });
    const int ends = s.d.Raised("OnPlatformEndRotate");
    ASSERT_TRUE(s.Click("SelectDiamondButton"));
    ASSERT_TRUE(s.Click("SelectAdButton"));
    s.d.Seconds(1.0f);
    EXPECT_EQ(s.d.Raised("OnPlatformEndRotate"), ends + 1);
    EXPECT_NEAR(s.TurntableAngle(), -120.0f, 0.01f);
    EXPECT_EQ(s.Record(CharacterType::Duskren).SkinUsedByNow, 0); // the video skin is not owned
}

TEST(Store, TheSelectedSkinModelPlaysItsSelectionAndEveryModelFacesTheCamera) {
    StoreWorld s;
    s.Turn("SelectAdButton");
    engine::GameObject* model = s.store().adSkin.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->GetComponent<engine::Animator>()->IsInState("Select"));
    // Long enough for the selection animation to finish and fall back to idle.
    s.d.Seconds(1.5f);
    EXPECT_TRUE(model->GetComponent<engine::Animator>()->IsInState("Idle"));

    const engine::Vec3 camera = engine::camera::Camera::Main(s.d.w.rt)->transform().position();
    for (engine::GameObject* m :
         {s.store().freeSkin.Get(), s.store().adSkin.Get(), s.store().diamondSkin.Get()}) {
        engine::Vec3 toCamera = camera - m->transform().position();
        // Height is dropped so that only the heading is compared: the camera may stand above or
        // below the model, which must stay upright. A dot product above 0.999 allows about 2.6
        // degrees of error.
        toCamera.y = 0.0f;
        const engine::Vec3 forward = m->transform().rotation() * engine::kForward;
        EXPECT_GT(glm::dot(glm::normalize(toCamera), forward), 0.999f) << m->name();
        EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    }
}

struct RowCase {
    int position;
    const char* button;
    float y;
    bool usable;
    bool lock;
};

class HeroRow : public ::testing::TestWithParam<RowCase> {};

// Balgrim is unlocked before the store opens, and the 0.6 seconds let the buttons reach their
// places before their heights are read.
TEST_P(HeroRow, StandsByLockStateWithTheOpeningHeroRaised) {
    StoreWorld s([](game::GameData& g) { g.BalgrimData.Value().IsCharacterAvailable = true; });
    s.d.Seconds(0.6f);
    const RowCase c = GetParam();
    EXPECT_NEAR(s.Object(c.button).transform().localPosition().y, c.y, 0.01f);
    EXPECT_EQ(s.Usable(c.button), c.usable);
    EXPECT_EQ(s.Shown(std::string(c.button) + "/Lock"), c.lock);
}

// Three heights are expected: -125 for the hero on show, -155 for an unlocked one and -175 for a
// locked one. Being on show wins over the lock for the height, but the lock is still drawn.
// Korvath is unlocked without any setup.
INSTANTIATE_TEST_SUITE_P(Positions, HeroRow,
                         ::testing::Values(RowCase{0, "DuskrenButton", -125, false,
                                                   true}, // shown, though locked
                                           RowCase{1, "GromakButton", -175, false, true},
                                           RowCase{2, "BalgrimButton", -155, true, false},
                                           RowCase{3, "KorvathButton", -155, true, false},
                                           RowCase{6, "NyssraButton", -175, false, true}),
                         [](const auto& info) { return std::string(info.param.button); });

// Duskren is locked in a new game, so when Korvath takes the raised place its button drops to
// -175, not to the -155 of an unlocked hero. Korvath's own button becomes unusable while he is on
// show.
TEST(Store, ChoosingAHeroShowsItAndSendsALockedHerosButtonBackToItsPlace) {
    StoreWorld s([](game::GameData& g) {
        game::StoreSkinData& k = g.KorvathData.Value();
        k.IsDiamondSkinAvailable = true;
        k.SkinUsedByNow = 1;
    });
    ASSERT_TRUE(s.Click("KorvathButton"));
    s.RunUntil("OnPlatformEndRotate");
    s.d.Seconds(0.6f);
    EXPECT_EQ(s.store().CurrentData, &s.Record(CharacterType::Korvath));
    EXPECT_NEAR(s.TurntableAngle(), 120.0f, 0.01f); // Korvath wears its diamond skin
    EXPECT_TRUE(s.Shown("DiamondOutline"));
    EXPECT_NEAR(s.Object("KorvathButton").transform().localPosition().y, -125.0f, 0.01f);
    EXPECT_FALSE(s.Usable("KorvathButton"));
    EXPECT_NEAR(s.Object("DuskrenButton").transform().localPosition().y, -175.0f, 0.01f);
    EXPECT_FALSE(s.Usable("DuskrenButton"));
}

TEST(Store, TheUseActionsPutOnlyOwnedSkinsOn) {
    StoreWorld s;
    auto* buy = s.Object("StoreScene").GetComponent<game::StoreBuyController>();
    // Called directly, as no button stands in the way. With neither skin owned both calls must
    // leave the free skin on; once the video skin is marked as owned, the same call puts it on.
    buy->UseDiamonds();
    buy->UseAD();
    EXPECT_EQ(s.Record(CharacterType::Duskren).SkinUsedByNow, 0);
    s.Record(CharacterType::Duskren).IsAdSkinAvailable = true;
    buy->UseAD();
    EXPECT_EQ(s.Record(CharacterType::Duskren).SkinUsedByNow, 2);
    buy->UseFree();
    EXPECT_EQ(s.Record(CharacterType::Duskren).SkinUsedByNow, 0);
}

// The store keeps its 720 x 1280 layout whole on any screen, as the HUD does: on a window wider
// than a phone every control stays on the screen and none lies over another.
TEST(Store, EveryControlStaysOnTheScreenAndClearOfTheOthersOnPhoneAndWideScreens) {
    StoreWorld s;
    const char* controls[] = {"QuitButton",       "DuskrenButton",       "GromakButton",
                              "BalgrimButton",    "KorvathButton",       "TessaroButton",
                              "MirelleButton",    "NyssraButton",        "SelectAdButton",
                              "SelectFreeButton", "SelectDiamondButton", "AdButton",
                              "DiamondsButton"};
    auto& ui = s.d.w.rt.Module<engine::ui::Interface>();
    // Two portrait and two landscape sizes, all tried in the same store, so the layout must also
    // adapt to a change of size while it is open.
    for (const engine::Vec2 screen : {engine::Vec2{720, 1280}, engine::Vec2{1280, 720},
                                      engine::Vec2{1080, 2400}, engine::Vec2{1920, 1080}}) {
        ui.SetScreenSize(screen);
        // The frame lets the layout take up the new size before the rectangles are measured.
        s.d.w.rt.Step();
        std::vector<engine::Rect> rects;
        for (const char* name : controls) {
            const engine::Rect r =
                s.Object(name).GetComponent<engine::ui::RectTransform>()->ScreenRect();
            // Half a unit of slack on each edge absorbs rounding from the scaled layout.
            EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.Right() <= screen.x + 0.5f &&
                        r.Top() <= screen.y + 0.5f)
                << name << " leaves the " << screen.x << " x " << screen.y << " screen";
            rects.push_back(r);
        }
        // Starting j after i compares each pair once and never a control with itself: 78 pairs for
        // the 13 controls.
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const engine::Rect& a = rects[i];
                const engine::Rect& b = rects[j];
                // Two rectangles are clear of each other when a gap separates them along at least
                // one axis. The same half unit applies: a right edge at 100 against a left edge at
                // 99.6 still counts as apart.
                const bool apart = a.Right() <= b.x + 0.5f || b.Right() <= a.x + 0.5f ||
                                   a.Top() <= b.y + 0.5f || b.Top() <= a.y + 0.5f;
                EXPECT_TRUE(apart) << controls[i] << " and " << controls[j] << " overlap on the "
                                   << screen.x << " x " << screen.y << " screen";
            }
    }
}

TEST(Store, APressOutsideTheControlsNeverStartsTheLevel) {
    StoreWorld s;
    s.d.Press();
    s.d.w.rt.Run(2);
    // The count covers the whole run since the world was built, so opening the store must not have
    // started the level either.
    EXPECT_EQ(s.d.Raised("OnGameStart"), 0);
}

TEST(Store, QuitRestartsTheLevelAndTheRecordKeepsWhatWasBought) {
    StoreWorld s([](game::GameData& g) { g.Coins.Value(300); });
    s.Turn("SelectDiamondButton");
    ASSERT_TRUE(s.Click("DiamondsButton"));
    // Quitting waits for the purchase's own turn to end, so the restart does not cut it short.
    s.RunUntil("OnPlatformEndRotate");
    ASSERT_TRUE(s.Click("QuitButton"));
    EXPECT_EQ(s.d.Raised("OnRestart"), 1);
    s.d.RunUntilLevelReady();
    // From here on s.store() would dereference a null pointer. Record() and saved() remain usable
    // because they read the saved data, not the scene.
    EXPECT_EQ(game::StoreController::Instance(), nullptr); // the store scene is gone
    EXPECT_EQ(s.Record(CharacterType::Duskren).SkinUsedByNow, 1);
    // 300 coins less the price of 200.
    EXPECT_EQ(s.saved().Coins.Value(), 100);
}

} // namespace
