// The hero unlock bar on the win screen: a step per won level, the reveal of a full bar, the
// end of the sequence, and the saved counters.

#include "game/meta/FillCharacterController.hpp"
#include "game/run/CharacterSwitcher.hpp"
#include "game/save/StoreSkinData.hpp"
#include "game/ui/HeroPortrait.hpp"
#include "game/ui/WinUI.hpp"
#include "tests/game/ui/hud_world.hpp"

namespace {

using game::CharacterType;

struct Unlock : ::testing::Test {
    test::HudWorld h;

    // Looks the controller up through the menu on each call, so the tests hold no reference across
    // the level change in Close.
    game::FillCharacterController& bar() const { return *h.menu().FillCharacterController; }
    std::string Percent() const { return bar().PercentText->text(); }
    // The image covers the portrait, so it runs backwards: 1 is an empty bar, 0 a full one, and
    // one level won of three leaves 2/3.
    float Cover() const { return bar().FillImage->fillAmount(); }
    // Reads the game's current hero data; what has been saved is checked separately through
    // Stored.
    bool Available(CharacterType hero) const {
        return game::CharacterSwitcher::GetDataByCharacter(hero).IsCharacterAvailable;
    }
    // A won level whose bar has finished animating, a reveal included, and whose close button
    // has come (a reveal shows the buttons 2.35 s after the level end, the close button 1.75 s
    // later).
    void WinAndWait() {
        h.Touch();
        h.Win(5, 2);
        // 2.35 s and 1.75 s make 4.1 s, which leaves a tenth of a second to spare.
        h.Seconds(4.2f);
    }
    // The win screen closed as the player closes it: the next level starts.
    void Close() {
        // A failed ASSERT in a helper returns only from the helper; the calling test goes on and
        // reports its own failures after it.
        ASSERT_EQ(h.Click("closeWithoutRewardButton"), "");
        ASSERT_TRUE(h.w.Playable());
    }
};

TEST_F(Unlock, AThreeLevelHeroFillsAThirdAtATimeThenIsRevealed) {
    // The last value is the number of won levels the hero needs. The list is replaced before the
    // first win, so the counters start at zero for Gromak.
    bar().Characters = {{CharacterType::Gromak, game::HeroPortrait(CharacterType::Gromak), 3},
                        {CharacterType::Nyssra, game::HeroPortrait(CharacterType::Nyssra), 2}};
    EXPECT_EQ(Cover(), 1.0f);
    WinAndWait();
    EXPECT_EQ(Percent(), "33%");
    EXPECT_NEAR(Cover(), 2.0f / 3.0f, 1e-3f);
    EXPECT_TRUE(h.game().CanGetMoreMoney);
    Close();
    EXPECT_EQ(h.Stored().Game.CurrentLevelForCharacter.Value(), 1);
    WinAndWait();
    // The percentage is cut, not rounded: 200 / 3 is 66.67 and shows as 66%.
    EXPECT_EQ(Percent(), "66%");
    EXPECT_NEAR(Cover(), 1.0f / 3.0f, 1e-3f);
    Close();
    // Two wins of three must not unlock the hero yet; the next one does.
    EXPECT_FALSE(Available(CharacterType::Gromak));
    WinAndWait();
    EXPECT_EQ(Cover(), 0.0f);
    EXPECT_EQ(Percent(), "") << "the reveal takes the percentage away";
    EXPECT_EQ(bar().NameOfCharacterText->text(), "GROMAK");
    EXPECT_TRUE(bar().GetNewCharacterImage->gameObject().activeInHierarchy());
    EXPECT_TRUE(Available(CharacterType::Gromak));
    EXPECT_TRUE(h.Stored().Game.GromakData.Value().IsCharacterAvailable) << "saved at once";
    EXPECT_FALSE(h.game().CanGetMoreMoney) << "this level pays no multiplier";
    // The reveal enlarges the panel and moves it to y 150; after Close it must be back at scale 1
    // and y 519.
    EXPECT_NEAR(bar().FilleOBJ->transform().localScale().x, 1.75f, 1e-4f);
    EXPECT_NEAR(bar().FilleOBJ->transform().localPosition().y, 150.0f, 1e-3f);
    EXPECT_EQ(h.menu().X3CanvasGroup->alpha(), 0.0f) << "no arrow at a reveal";
    EXPECT_TRUE(h.menu().winUI->closeWithoutRewardButton->IsInteractable());
    Close();
    // The next level's bar is the next hero's, empty again.
    EXPECT_EQ(bar().BackImage->sprite(), game::HeroPortrait(CharacterType::Nyssra));
    EXPECT_EQ(Cover(), 1.0f);
    EXPECT_FALSE(bar().GetNewCharacterImage->gameObject().activeInHierarchy());
    EXPECT_NEAR(bar().FilleOBJ->transform().localPosition().y, 519.0f, 1e-3f);
    EXPECT_EQ(bar().FilleOBJ->transform().localScale().x, 1.0f);
    // The saved index has moved on to the second hero, and the count of levels starts again at 0.
    EXPECT_EQ(h.Stored().Game.CurrentCharacterToUnlock.Value(), 1);
    EXPECT_EQ(h.Stored().Game.CurrentLevelForCharacter.Value(), 0);
    EXPECT_TRUE(h.game().CanGetMoreMoney);
}

TEST_F(Unlock, ALostLevelLeavesTheBarAlone) {
    h.Touch();
    h.game().LevelEnd(false);
    // Time passes before the checks, so a bar that started to fill late would be noticed as well.
    h.Seconds(2.0f);
    EXPECT_EQ(bar().currentLevel(), 0);
    EXPECT_EQ(bar().currentCharacter(), 0);
    EXPECT_EQ(Cover(), 1.0f);
}

TEST_F(Unlock, WithEveryHeroUnlockedThePanelGoesAndTheButtonsFollow) {
    // An empty list leaves no hero to unlock, and the first win then sets the flag both in the
    // running game and in the save.
    bar().Characters.clear();
    h.Touch();
    h.Win(5, 2);
    EXPECT_TRUE(h.data().Game.IsAllCharactersUnlock.Value());
    EXPECT_TRUE(h.Stored().Game.IsAllCharactersUnlock.Value());
    EXPECT_FALSE(bar().FilleOBJ->activeSelf());
    // The buttons are still hidden at 0.8 s and fully shown by 1.25 s, well before the 2.35 s they
    // take after a reveal.
    h.Seconds(0.8f);
    EXPECT_EQ(h.menu().X3CanvasGroup->alpha(), 0.0f);
    h.Seconds(0.45f);
    EXPECT_NEAR(h.menu().X3CanvasGroup->alpha(), 1.0f, 1e-4f);
    EXPECT_TRUE(h.menu().winUI->getRewardButton->gameObject().activeInHierarchy());
}

TEST_F(Unlock, AHeroNeedingNoLevelsIsRevealedByTheFirstWin) {
    // With 0 levels needed there is no fraction to fill, so the first win must go straight to the
    // reveal.
    bar().Characters = {{CharacterType::Tessaro, game::HeroPortrait(CharacterType::Tessaro), 0}};
    WinAndWait();
    EXPECT_EQ(bar().NameOfCharacterText->text(), "TESSARO");
    EXPECT_TRUE(Available(CharacterType::Tessaro));
}

TEST(UnlockSaved, ANegativeSavedIndexCountsAsTheFirstHero) {
    // The save is given before the world starts, so the counters are read from it. Used as it
    // stands, an index of -3 would point before the start of the list; both values must read as 0.
    test::HudWorld h(0, R"({"Game":{"CurrentCharacterToUnlock":{"Value":-3},
                                   "CurrentLevelForCharacter":{"Value":-1}}})");
    game::FillCharacterController& bar = *h.menu().FillCharacterController;
    EXPECT_EQ(bar.currentCharacter(), 0);
    EXPECT_EQ(bar.currentLevel(), 0);
    EXPECT_EQ(bar.BackImage->sprite(), game::HeroPortrait(CharacterType::Duskren));
    h.Touch();
    h.Win(1, 1);
    h.Seconds(1.5f);
    // One win gives half the bar, so Duskren, first in the game's own list, needs two levels.
    EXPECT_EQ(bar.PercentText->text(), "50%");
}

} // namespace
