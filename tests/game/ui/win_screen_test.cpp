// The win screen: the earnings counted up, its buttons' timings, and what each way out pays:
// once, and only this level's amount.

#include "game/battle/FingerMover.hpp"
#include "game/meta/FillCharacterController.hpp"
#include "game/ui/LoseUI.hpp"
#include "game/ui/WinUI.hpp"
#include "hud_world.hpp"

namespace {

// Ends a level in a full HUD world and follows its earnings, diamonds times multiplier, into the
// player's coins. The fixture makes the first touch; a test then wins, waits for the count-up, the
// unlock bar and the buttons, and leaves through the close button or a rewarded video whose
// Rewarded and Closed callbacks it raises by hand on the fake ads. The remaining tests build their
// own worlds, for levels where no video is offered and for the lose screen's button and fade.
struct Win : ::testing::Test {
    test::HudWorld h;

    Win() { h.Touch(); }
    game::WinUI& win() const { return *h.menu().winUI; }
    engine::ui::Button& reward() const { return *win().getRewardButton; }
    engine::ui::Button& close() const { return *win().closeWithoutRewardButton; }
    // Both halves are needed: the reward button can be visible while no video is available, and
    // the close button while it is still fading in.
    bool Usable(const engine::ui::Button& b) const {
        return b.gameObject().activeInHierarchy() && b.IsInteractable();
    }
    int Coins() const { return h.data().Game.Coins.Value(); }
    std::string Count() const { return h.menu().DiamondsText->text(); }
    // Waits for both buttons to be usable (after the count-up and the close button's fade).
    void Ready() {
        // Gives up after 300 frames, 5 s, so a button that does not appear fails the check below
        // instead of hanging the run.
        for (int i = 0; i < 300 && !(Usable(close()) && Usable(reward())); ++i)
            h.w.rt.Step();
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(Usable(close()) && Usable(reward()));
    }
};

TEST_F(Win, CountsTheEarningsUpInAboutASecondAndHandsThemOnAtTheEnd) {
    // A stale amount, set to show when it is replaced: it must survive the whole count-up, so code
    // that reads this field earlier would get the previous level's earnings.
    h.game().EndValueDiamandsPerLevel = 99; // the previous level's
    h.Win(12, 3);
    h.Seconds(0.5f);
    const int halfway = std::stoi(Count());
    EXPECT_GT(halfway, 10);
    EXPECT_LT(halfway, 30);
    EXPECT_EQ(h.game().EndValueDiamandsPerLevel, 99);
    h.Seconds(0.52f);
    EXPECT_EQ(Count(), "36");
    h.Seconds(0.05f);
    EXPECT_EQ(h.game().EndValueDiamandsPerLevel, 36);
}

TEST_F(Win, NoDiamondsCountsToZero) {
    // A level that earned nothing must still overwrite the old 7 with 0, or the previous amount
    // would be left to pay again.
    h.game().EndValueDiamandsPerLevel = 7;
    h.Win(0, 5);
    h.Seconds(1.2f);
    EXPECT_EQ(Count(), "0");
    EXPECT_EQ(h.game().EndValueDiamandsPerLevel, 0);
}

TEST_F(Win, TheRewardButtonFollowsTheUnlockBarAndTheCloseButtonComesLater) {
    h.Win(12, 3);
    h.Seconds(0.8f); // the unlock bar is still filling
    EXPECT_FALSE(reward().gameObject().activeInHierarchy());
    EXPECT_FALSE(close().gameObject().activeInHierarchy());
    h.Seconds(0.3f); // the bar is done (0.85 s) and so is the count-up (about 1 s)
    EXPECT_TRUE(Usable(reward()));
    EXPECT_NEAR(h.menu().X3CanvasGroup->alpha(), 1.0f, 1e-4f);
    // The close button is due at 0.85 + 1.5 = 2.35 s, between the reads at 2.3 s and 2.4 s; by
    // 2.65 s its fade is over too.
    h.Seconds(1.2f); // 2.3 s: 1.5 s after the bar has not passed yet
    EXPECT_FALSE(close().gameObject().activeInHierarchy());
    h.Seconds(0.1f);
    EXPECT_TRUE(close().gameObject().activeInHierarchy());
    EXPECT_FALSE(close().IsInteractable()) << "fading in";
    h.Seconds(0.25f);
    EXPECT_TRUE(Usable(close()));
}

TEST_F(Win, WithoutAVideoToShowTheRewardButtonWaits) {
    h.w.fakes.ads.available = false;
    h.Win(12, 3);
    h.Seconds(1.2f);
    EXPECT_TRUE(reward().gameObject().activeInHierarchy());
    EXPECT_FALSE(reward().IsInteractable());
    // Availability is followed while the screen is up: three frames later the button works without
    // the screen being opened again.
    h.w.fakes.ads.available = true;
    h.Seconds(0.05f);
    EXPECT_TRUE(Usable(reward()));
}

TEST_F(Win, TheCloseButtonPaysTheEarningsOnceAndStartsTheNextLevel) {
    // A starting balance shows that the earnings are added and do not replace it: 10 + 12 * 3 =
    // 46.
    h.data().Game.Coins.Value(10);
    h.Win(12, 3);
    Ready();
    EXPECT_EQ(h.Click("closeWithoutRewardButton"), "");
    EXPECT_EQ(Coins(), 46);
    EXPECT_EQ(h.Stored().Game.Coins.Value(), 46) << "saved at once";
    EXPECT_EQ(h.w.fakes.ads.Count("ShowInterstitial"), 1);
    EXPECT_EQ(h.data().Game.Level.Value(), 1);
    EXPECT_EQ(h.w.Events().back(), "OnLevelStart:1");
    EXPECT_EQ(h.Stored().Game.CurrentLevelForCharacter.Value(), 1) << "the unlock step is kept";
    // The screen is still fading out here, yet a second click is already refused, so it can
    // neither pay nor start another level.
    EXPECT_NE(h.Click("closeWithoutRewardButton"), "");
    h.Seconds(0.3f);
    EXPECT_FALSE(h.Shown("WinUI"));
    EXPECT_EQ(Coins(), 46);
}

TEST_F(Win, AWatchedVideoPaysTheEarningsTimesTheArrowOnceAndClosesTheScreen) {
    h.data().Game.Coins.Value(10);
    h.Win(12, 3);
    Ready();
    EXPECT_EQ(h.Click("getRewardButton"), "");
    EXPECT_EQ(h.w.fakes.ads.Count("ShowRewardedVideo"), 1);
    // Read after the click, because the arrow moves until then and an earlier reading might not be
    // the multiplier that gets paid.
    const int multiplier = win().fingerMover->CurrentMultiplier();
    h.Seconds(0.5f);
    EXPECT_EQ(win().fingerMover->CurrentMultiplier(), multiplier) << "the arrow stays stopped";
    EXPECT_EQ(Coins(), 10) << "nothing before the video has been watched";
    h.w.fakes.ads.Rewarded();
    h.w.fakes.ads.Closed();
    EXPECT_EQ(Coins(), 10 + 36 * multiplier);
    EXPECT_EQ(h.Stored().Game.Coins.Value(), 10 + 36 * multiplier);
    EXPECT_EQ(h.w.fakes.ads.Count("ShowInterstitial"), 0);
    EXPECT_EQ(h.data().Game.Level.Value(), 1) << "the screen closes and the next level starts";
    // Raising both callbacks again must leave the balance alone: the request was settled the first
    // time.
    h.w.fakes.ads.Rewarded();
    h.w.fakes.ads.Closed();
    EXPECT_EQ(Coins(), 10 + 36 * multiplier);
}

TEST_F(Win, AVideoClosedEarlyPaysNothingAndTheButtonsStayOffered) {
    h.Win(12, 3);
    Ready();
    EXPECT_EQ(h.Click("getRewardButton"), "");
    EXPECT_FALSE(reward().IsInteractable()) << "one request at a time";
    // Closed without Rewarded ends the request unpaid. A frame later the video can be asked for
    // again, and the close button still pays the plain 36.
    h.w.fakes.ads.Closed(); // without the reward
    EXPECT_EQ(Coins(), 0);
    h.w.rt.Step();
    EXPECT_TRUE(Usable(reward()));
    EXPECT_EQ(h.Click("closeWithoutRewardButton"), "");
    EXPECT_EQ(Coins(), 36);
}

TEST_F(Win, AVideoEndingAfterTheCloseButtonPaidCreditsNothing) {
    h.Win(12, 3);
    Ready();
    EXPECT_EQ(h.Click("getRewardButton"), "");
    // Leaves while the video request is still open. The close button settles the level, so the
    // callbacks that arrive later find nothing to pay and do not move the level on a second time.
    EXPECT_EQ(h.Click("closeWithoutRewardButton"), "");
    EXPECT_EQ(Coins(), 36);
    h.w.fakes.ads.Rewarded();
    h.w.fakes.ads.Closed();
    EXPECT_EQ(Coins(), 36);
    EXPECT_EQ(h.data().Game.Level.Value(), 1) << "and the next level is started once";
}

struct NoBetterVideo {
    // Becomes part of the test's name, so gtest needs it to be unique and made of letters, digits
    // or underscores.
    const char* name;
    int diamonds;
    int levelsToUnlock; // of the hero the bar fills
};

class NoVideoOffered : public ::testing::TestWithParam<NoBetterVideo> {};

// A level that reveals a hero pays no multiplier, and one that earned nothing pays nothing
// either way: the video would pay no more than the close button, so only that is offered.
TEST_P(NoVideoOffered, WhenTheVideoWouldPayNoMore) {
    test::HudWorld h;
    // Set before the level is won: with 1 this win completes the unlock and reveals the hero,
    // while with 2 the hero stays locked and only the empty earnings can hold the video back.
    h.menu().FillCharacterController->Characters.front().LevelsToUnlock = GetParam().levelsToUnlock;
    h.Touch();
    h.Win(GetParam().diamonds, 3);
    // Well past the 2.65 s by which both buttons are normally usable, so a missing reward button
    // is not just a late one.
    h.Seconds(5.0f);
    game::WinUI& win = *h.menu().winUI;
    EXPECT_FALSE(win.getRewardButton->gameObject().activeInHierarchy());
    EXPECT_EQ(h.menu().X3CanvasGroup->alpha(), 0.0f) << "nor its arrow";
    EXPECT_TRUE(win.closeWithoutRewardButton->IsInteractable());
    EXPECT_EQ(h.Click("closeWithoutRewardButton"), "");
    EXPECT_EQ(h.data().Game.Coins.Value(), GetParam().diamonds * 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoVideoOffered,
                         ::testing::Values(NoBetterVideo{"RevealedHero", 12, 1},
                                           NoBetterVideo{"NothingEarned", 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lose, PressingTheButtonTwiceRestartsOnce) {
    test::HudWorld h;
    h.Touch();
    h.game().LevelEnd(false);
    h.Seconds(0.3f);
    game::LoseUI& lose = *h.menu().loseUI;
    // Pressed directly, with no frame in between, so the second press arrives before the screen
    // has had time to fade. Hide is a third way to the same restart, and all three together may
    // raise it only once.
    lose.button->Press();
    lose.button->Press();
    lose.Hide();
    EXPECT_EQ(h.w.CountEvent("OnRestart"), 1);
}

TEST(Fades, HidingDuringTheFadeInGoesBackFromWhereItIs) {
    test::HudWorld h;
    h.Touch();
    h.game().LevelEnd(false);
    game::LoseUI& lose = *h.menu().loseUI;
    h.Seconds(0.1f);
    const float halfway = lose.canvasGroup->alpha();
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.7f);
    lose.Dismiss();
    // One frame after Dismiss the alpha is a little lower but still above 0.2, so the fade-out
    // started from the current value and jumped neither to 1 nor to 0. The settings panel differs:
    // its closing fade starts from 1.
    h.w.rt.Step();
    EXPECT_LT(lose.canvasGroup->alpha(), halfway);
    EXPECT_GT(lose.canvasGroup->alpha(), 0.2f);
    h.Seconds(0.25f);
    EXPECT_EQ(lose.canvasGroup->alpha(), 0.0f);
    EXPECT_FALSE(lose.gameObject().activeSelf());
}

} // namespace
