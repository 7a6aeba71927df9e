// The tutorial items' animations and the runner that records the tutorial as passed.

#include "canvas_world.hpp"
#include "game/ui/TutorialController.hpp"
#include "game/ui/Tutorial_HoldToMove.hpp"
#include "game/ui/Tutorial_Swipe.hpp"
#include "game/ui/Tutorial_TapToPlay.hpp"
#include "game/ui/Tutorial_TypeText.hpp"

#include <gtest/gtest.h>

namespace {

using namespace game::Vantor::UI;

// Builds every tutorial item on bare canvas elements, sets its fields by hand, and samples text,
// scale, pivot or alpha at chosen moments while the world's frames drive the animation. The typing
// tests count exact frames; the motion tests use tolerances, because chained steps can start a
// frame late. The runner's test plays nothing and only checks that a listed item ends up inactive.
struct TypeCase {
    TimeType type;
    float time;
    float perChar;
};
class TypeText : public ::testing::TestWithParam<TypeCase> {};

TEST_P(TypeText, AppendsOneCharacterPerDelayTheFirstAfterOneDelay) {
    test::CanvasWorld w;
    engine::ui::Text& label = w.Text("Hint", "Tap to go");
    // Replaces the text the label was created with, so what gets typed must be the label's content
    // at the time of Play.
    label.SetText("0123456789");
    auto& item = label.gameObject().AddComponent<Tutorial_TypeText>();
    item.text = &label;
    item.time = GetParam().time;
    item.timeType = GetParam().type;
    item.Play();
    EXPECT_EQ(label.text(), "");
    const float d = GetParam().perChar;
    for (int n = 1; n <= 10; ++n) {
        // The delay is rounded to whole frames: 0.2 s is 12, so 11 frames must add nothing and the
        // twelfth adds the character. Checking both sides catches typing that is early as well as
        // late.
        w.rt.Run(static_cast<int>(std::lround(d * 60.0f)) - 1);
        EXPECT_EQ(label.text().size(), static_cast<std::size_t>(n - 1)) << "before char " << n;
        w.rt.Run(1);
        EXPECT_EQ(label.text().size(), static_cast<std::size_t>(n)) << "char " << n;
    }
    EXPECT_EQ(label.text(), "0123456789");
}

// FullTime shares the time among the characters, 2.0 s over ten being 0.2 s each; TimeForEachChar
// takes 0.1 s as the delay itself.
INSTANTIATE_TEST_SUITE_P(Modes, TypeText,
                         ::testing::Values(TypeCase{TimeType::FullTime, 2.0f, 0.2f},
                                           TypeCase{TimeType::TimeForEachChar, 0.1f, 0.1f}));

TEST(TypeTextCharacters, NeverShowsHalfACharacter) {
    test::CanvasWorld w;
    engine::ui::Text& label = w.Text("Hint", "héé");
    auto& item = label.gameObject().AddComponent<Tutorial_TypeText>();
    item.text = &label;
    // The mode is left at its default, which here waits the full 0.1 s, or 6 frames, for each
    // character. In UTF-8 é takes two bytes, so typing byte by byte would show a broken character
    // at the second step.
    item.time = 0.1f;
    item.Play();
    w.rt.Run(6);
    EXPECT_EQ(label.text(), "h");
    w.rt.Run(6);
    EXPECT_EQ(label.text(), "hé");
}

struct HoldToMove : ::testing::Test {
    test::CanvasWorld w;
    engine::GameObject& hint = w.Element("holdToMoveTutorial");
    Tutorial_HoldToMove& item = hint.AddComponent<Tutorial_HoldToMove>();
    // The hand is a child of the object that carries the item, so hiding the hint hides both.
    engine::ui::RectTransform& hand = engine::ui::RectOf(hint.AddChild("hand"));

    HoldToMove() {
        item.hand = &hand;
        item.moveTime = 1.0f;
        item.pressTime = 0.25f;
        item.interval = 0.5f;
    }
    float Scale() const { return hand.transform().localScale().x; }
    // The sweep shows in the pivot, not the position: 0 is one end, 1 the other and 0.5 the
    // middle.
    float PivotX() const { return hand.pivot().x; }
};

TEST_F(HoldToMove, PressesSweepsLeftAndRightAndLetsGoOncePerPeriod) {
    item.Play();
    w.Seconds(0.25f);
    EXPECT_NEAR(Scale(), 0.8f, 0.02f);
    w.Seconds(0.5f); // the first half sweep, to the left edge
    EXPECT_NEAR(PivotX(), 0.0f, 0.03f);
    w.Seconds(1.0f);
    EXPECT_NEAR(PivotX(), 1.0f, 0.03f);
    w.Seconds(0.5f);
    EXPECT_NEAR(PivotX(), 0.5f, 0.03f);
    w.Seconds(0.45f); // 2.7 s: let go (each step of the chain starts a frame after the last)
    EXPECT_NEAR(Scale(), 1.0f, 0.02f);
    // Press and release take 0.25 s each, the sweeps 0.5 + 1.0 + 0.5 s and the pause 0.5 s, which
    // adds up to 3.0 s.
    EXPECT_FLOAT_EQ(item.Period(), 3.0f);
    w.Seconds(0.6f); // 3.3 s: the next press is down
    EXPECT_NEAR(Scale(), 0.8f, 0.03f);
}

TEST_F(HoldToMove, PlaysEachTimeItIsShownWhenAskedAndStopsWhenHidden) {
    // Set while the hint is already active, so it takes the hide and show below to start the
    // animation; Play is not called here.
    item.playWhenShown = true;
    hint.SetActive(false);
    hint.SetActive(true);
    w.Seconds(0.25f);
    EXPECT_NEAR(Scale(), 0.8f, 0.02f);
    hint.SetActive(false);
    // Taken right after hiding: a whole second later the scale must be exactly the same, so the
    // animation no longer runs.
    const float scale = Scale();
    w.Seconds(1.0f);
    EXPECT_EQ(Scale(), scale);
}

TEST(Swipe, FadesOutTowardsTheLeftThenFromTheMiddleTowardsTheRight) {
    test::CanvasWorld w;
    engine::ui::Image& hand = w.Image("hand");
    auto& item = hand.gameObject().AddComponent<Tutorial_Swipe>();
    item.hand = &hand;
    item.moveTime = 1.0f;
    item.Play();
    // Half of moveTime goes to each direction, so the first read falls at the end of the left
    // swipe and the second 0.05 s before the right one is due to end.
    w.Seconds(0.5f);
    EXPECT_NEAR(hand.alpha(), 0.0f, 0.05f);
    EXPECT_NEAR(engine::ui::RectOf(hand.gameObject()).pivot().x, 0.0f, 0.05f);
    w.Seconds(0.45f);
    EXPECT_NEAR(engine::ui::RectOf(hand.gameObject()).pivot().x, 1.0f, 0.05f);
}

TEST(TapToPlay, TheHandPressesAndTheCircleFlashesAfterIt) {
    test::CanvasWorld w;
    engine::ui::Image& circle = w.Image("circle");
    // Starting from red shows that Play resets the whole colour to transparent white, not only the
    // alpha.
    circle.SetColor(engine::Color::Rgb(255, 0, 0));
    engine::GameObject& handObject = w.Element("hand");
    auto& item = handObject.AddComponent<Tutorial_TapToPlay>();
    item.hand = &engine::ui::RectOf(handObject);
    item.circle = &circle;
    item.moveTime = 0.4f;
    item.Play();
    EXPECT_EQ(circle.color(), engine::Color::White().WithAlpha(0.0f));
    w.Seconds(0.4f);
    EXPECT_NEAR(handObject.transform().localScale().x, 0.9f, 0.02f);
    EXPECT_NEAR(circle.alpha(), 1.0f, 0.1f);
    w.Seconds(0.45f);
    EXPECT_NEAR(handObject.transform().localScale().x, 1.0f, 0.02f);
    EXPECT_NEAR(circle.alpha(), 0.0f, 0.1f);
}

TEST(TutorialRunner, HidesItsItems) {
    test::CanvasWorld w;
    engine::GameObject& item = w.Element("Item");
    auto& runner = w.Element("Runner").AddComponent<game::TutorialController>();
    // The item joins the list after the runner has been added, so only the frame run next can find
    // and hide it.
    runner.tutorialItems.push_back(&item.AddComponent<Tutorial_Swipe>());
    w.rt.Step();
    EXPECT_FALSE(item.activeSelf());
}

} // namespace
