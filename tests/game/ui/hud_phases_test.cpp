// The HUD through a level's phases, as the game controller's events and the battle's calls
// drive it: waiting for the first touch, running, fighting, won, lost, restarted, in the store;
// and the small forms that follow the game on it (the level label, the coin counter, the
// tutorial runner).

#include "game/core/CharacterType.hpp"
#include "game/run/CharacterSwitcher.hpp"
#include "game/save/StoreSkinData.hpp"
#include "game/ui/CoinsForm.hpp"
#include "game/ui/HeroPortrait.hpp"
#include "game/ui/LevelUI.hpp"
#include "game/ui/LoseUI.hpp"
#include "game/ui/ProgressBar.hpp"
#include "game/ui/WinUI.hpp"
#include "hud_world.hpp"

namespace {

using game::CharacterType;

// Puts the HUD at the start of level 1 for each test. The helpers read what is on the screen,
// while the tests drive it through the game's events and the menu's own calls.
struct Phases : ::testing::Test {
    test::HudWorld h{1}; // a returning player: the store button and the upgrades show

    // All three bars must be up. This is not the opposite of BarsHidden: with only one or two bars
    // up both are false, so a bar left behind fails either check.
    bool BarsShown() const {
        return h.Shown("fightProgressBar") && h.Shown("enemyProgressBar") &&
               h.Shown("playerHealthBar");
    }
    bool BarsHidden() const {
        return !h.Shown("fightProgressBar") && !h.Shown("enemyProgressBar") &&
               !h.Shown("playerHealthBar");
    }
    bool RestartUsable() const { return h.menu().restartButton->IsInteractable(); }
    // -1 while a level is played and 1 once it has ended, which brings the coins in front of the
    // win or lose screen.
    int CoinsOrder() const { return h.menu().CoinsCanvas->sortingOrder(); }
    // Reads the fill of the image itself, so it sees what is drawn and not merely the value last
    // asked for.
    float Fill(const engine::Ref<game::ProgressBar>& bar) const { return bar->bar->fillAmount(); }
    // Takes the steps in the order a level does: the first touch, the restart button switched off,
    // then the finish event, which brings up the bars.
    void Fight() {
        h.Touch();
        h.menu().DisactiveRestart(); // the finish cinematic
        h.game().OnFinish.Raise();
    }
};

TEST_F(Phases, WaitingForTheFirstTouchThenRunning) {
    EXPECT_TRUE(h.Shown("levelUI"));
    EXPECT_TRUE(h.Shown("holdToMoveTutorial"));
    EXPECT_TRUE(h.Shown("StoreButton"));
    EXPECT_TRUE(h.Shown("UpgradesOBJ"));
    EXPECT_TRUE(h.Shown("settingsUI"));
    EXPECT_TRUE(h.Shown("restartButton"));
    EXPECT_TRUE(RestartUsable());
    EXPECT_TRUE(BarsHidden());
    EXPECT_FALSE(h.Shown("ReferenceObj"));
    EXPECT_EQ(CoinsOrder(), -1);
    EXPECT_EQ(h.menu().X3CanvasGroup->alpha(), 0.0f);

    h.Touch();
    EXPECT_FALSE(h.Shown("holdToMoveTutorial"));
    EXPECT_FALSE(h.Shown("StoreButton"));
    EXPECT_FALSE(h.Shown("UpgradesOBJ"));
    EXPECT_TRUE(h.Shown("levelUI"));
    // The hero's picture is hidden when a level begins and appears only once a character has been
    // set.
    h.menu().SetRefference(CharacterType::Gromak);
    EXPECT_TRUE(h.Shown("ReferenceObj"));
}

TEST_F(Phases, TheFightShowsTheBarsThatFollowTheBattle) {
    // Set before the fight, so that the picture is showing and its absence below proves that the
    // fight hid it.
    h.menu().SetRefference(CharacterType::Gromak);
    Fight();
    EXPECT_FALSE(RestartUsable());
    EXPECT_TRUE(BarsShown());
    EXPECT_FALSE(h.Shown("ReferenceObj"));
    h.menu().UpdateFightProgressBar(0.5f);
    // Current value first, then the maximum: 3 of 5 fills 0.6 of the bar, and 1 of 4 on the hero's
    // health below fills 0.25.
    h.menu().UpdateEnemyBar(3, 5);
    h.menu().UpdayePLayerHealth(1, 4);
    // Gives the bars 0.2 s to reach their new values before they are read.
    h.Seconds(0.2f);
    EXPECT_FLOAT_EQ(Fill(h.menu().fightProgressBar), 0.5f);
    EXPECT_FLOAT_EQ(Fill(h.menu().enemyProgressBar), 0.6f);
    EXPECT_FLOAT_EQ(Fill(h.menu().playerHealthBar), 0.25f);
    // The final punch takes down all three bars while the level has not ended yet.
    h.game().OnFinalPunch.Raise();
    EXPECT_TRUE(BarsHidden());
}

TEST_F(Phases, AWinBringsTheCoinsForwardAndShowsTheWinScreen) {
    Fight();
    h.Win(2, 2);
    // Checked together with the hidden level label and fight bar: the end of the level clears the
    // HUD and raises the coins in the same step, with no frames run here.
    EXPECT_EQ(CoinsOrder(), 1);
    EXPECT_FALSE(h.Shown("levelUI"));
    EXPECT_FALSE(h.Shown("fightProgressBar"));
    EXPECT_TRUE(h.Shown("WinUI"));
    EXPECT_FALSE(h.Shown("LoseUI"));
}

TEST_F(Phases, ALossShowsTheLoseScreenAndItsButtonRestartsWithTheHudReset) {
    // Leaves a picture for the restart to clear; without it the check on ReferenceObj after the
    // button would prove nothing.
    h.menu().SetRefference(CharacterType::Korvath);
    Fight();
    h.game().LevelEnd(false);
    EXPECT_EQ(CoinsOrder(), 1);
    EXPECT_TRUE(h.Shown("LoseUI"));
    EXPECT_FALSE(h.Shown("WinUI"));
    // The lose screen gets 0.3 s before its button is pressed, and as long again after the press
    // before it is expected to be gone.
    h.Seconds(0.3f);
    EXPECT_EQ(h.Click("LoseUI/button"), "");
    EXPECT_EQ(h.w.CountEvent("OnRestart"), 2); // HudWorld{1} restarted once to reach level 1
    EXPECT_TRUE(BarsHidden());
    EXPECT_FALSE(h.Shown("ReferenceObj"));
    EXPECT_EQ(CoinsOrder(), -1);
    h.Seconds(0.3f);
    EXPECT_FALSE(h.Shown("LoseUI"));
    EXPECT_EQ(h.w.Events().back(), "OnLevelStart:1");
}

// OnFinalPunch is what normally hides the bars. Here it is never raised, so starting a level has
// to hide them, whether by a restart or by going on to the next level.
TEST_F(Phases, ABattleEndingWithoutItsFinalPunchLeavesNoBarOnTheNextLevel) {
    Fight();
    h.game().LevelEnd(false); // the bars of the enemy and the hero are still up
    h.game().RestartLevel();
    EXPECT_TRUE(BarsHidden());
    // Brings the bars up a second time, so that NextLevel has something to clear.
    h.game().OnFinish.Raise();
    h.game().NextLevel(); // however the next level starts
    EXPECT_TRUE(BarsHidden());
}

// These are the same pieces that the first test finds showing before the touch, so each of them
// has to be hidden by the store itself.
TEST_F(Phases, TheStoreHidesTheLevelsPieces) {
    h.game().LoadStore();
    for (const char* name : {"levelUI", "UpgradesOBJ", "holdToMoveTutorial", "StoreButton",
                             "settingsUI", "restartButton"})
        EXPECT_FALSE(h.Shown(name)) << name;
}

// The counterpart of the fixture above: a HudWorld without an argument stays on level 0, where the
// store button and the upgrades are held back but the tutorial hint is not.
TEST(FirstLevel, ShowsNeitherTheStoreButtonNorTheUpgrades) {
    test::HudWorld h;
    EXPECT_FALSE(h.Shown("StoreButton"));
    EXPECT_FALSE(h.Shown("UpgradesOBJ"));
    EXPECT_TRUE(h.Shown("holdToMoveTutorial"));
}

struct PictureCase {
    // In the numbering of the save, which need not match the enum beside it; 3 stands for no skin
    // at all.
    int skinUsedByNow;
    game::SkinType picture; // the skin whose picture shows; FreeSkin also for "left as it was"
    // False when the picture must stay as it was; the picture field is then not looked at.
    bool changes;
};

class HeroPicture : public ::testing::TestWithParam<PictureCase> {};

// The saved skin numbering (0 free, 1 diamond, 2 video) is not SkinType's (video is 0).
TEST_P(HeroPicture, FollowsTheSkinTheHeroWears) {
    test::HudWorld h;
    // Written before SetRefference, which chooses the picture from the saved number at the time of
    // the call.
    game::CharacterSwitcher::GetDataByCharacter(CharacterType::Mirelle).SkinUsedByNow =
        GetParam().skinUsedByNow;
    // A copy rather than a reference, so it still holds the old picture after the call.
    const engine::Sprite before = h.menu().RefenceImage->sprite();
    h.menu().SetRefference(CharacterType::Mirelle);
    EXPECT_TRUE(h.Shown("ReferenceObj"));
    if (GetParam().changes)
        EXPECT_EQ(h.menu().RefenceImage->sprite(),
                  game::HeroPortrait(CharacterType::Mirelle, GetParam().picture));
    else
        EXPECT_EQ(h.menu().RefenceImage->sprite(), before);
}

INSTANTIATE_TEST_SUITE_P(Skins, HeroPicture,
                         ::testing::Values(PictureCase{0, game::SkinType::FreeSkin, true},
                                           PictureCase{1, game::SkinType::DiamondSkin, true},
                                           PictureCase{2, game::SkinType::AdSkin, true},
                                           PictureCase{3, game::SkinType::FreeSkin, false}),
                         [](const auto& info) {
                             return "Saved" + std::to_string(info.param.skinUsedByNow);
                         });

TEST(LevelLabel, CountsLevelsFromOne) {
    test::HudWorld h;
    // Taken once and read again after the next level has started: the label belongs to the main
    // scene, which stays while level scenes change.
    engine::ui::Text& label = *h.menu().levelUI->levelText;
    EXPECT_EQ(label.text(), "Level 1");
    h.Touch();
    h.game().LevelEnd(true);
    h.game().NextLevel();
    EXPECT_EQ(label.text(), "Level 2");
}

TEST(CoinCounter, SitsAtTheCoinPlaceAndFollowsTheBalance) {
    test::HudWorld h;
    engine::GameObject* place = h.w.rt.FindWithTag(game::CoinsForm::kTag);
    ASSERT_NE(place, nullptr);
    game::CoinsForm* form = place->GetComponent<game::CoinsForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->coinsCount->text(), "0");
    h.data().Game.Coins.Value(57);
    // No frame runs between the new balance and this check, so the form has to follow the change
    // itself and not poll for it.
    EXPECT_EQ(form->coinsCount->text(), "57");
}

// The first level end is a loss and the second a win, so the record does not depend on winning.
// The list must still hold the single entry 0 afterwards: a second level end in the same launch
// adds neither a duplicate nor another tutorial.
TEST(TutorialRunner, RecordsItsTutorialPassedAtTheFirstLevelEndOfALaunchOnly) {
    test::HudWorld h;
    h.Touch();
    h.game().LevelEnd(false);
    EXPECT_EQ(h.data().TutorialData.Passed.Value(), std::vector<int>{0});
    // Read back from the store rather than from the live data, right after the level end.
    EXPECT_EQ(h.Stored().TutorialData.Passed.Value(), std::vector<int>{0}) << "saved at once";
    h.game().RestartLevel();
    ASSERT_TRUE(h.w.Playable());
    h.Touch();
    h.game().LevelEnd(true);
    EXPECT_EQ(h.data().TutorialData.Passed.Value(), std::vector<int>{0});
}

} // namespace
