// The interface kit's small forms on their own: the progress bar, the star and stage rows, the
// loading label and the number format.

#include "canvas_world.hpp"
#include "game/ui/LoadingScreen.hpp"
#include "game/ui/ProgressBar.hpp"
#include "game/ui/StageProgress.hpp"
#include "game/ui/StarsUI.hpp"
#include "game/ui/TextFormat.hpp"

#include <gtest/gtest.h>

namespace {

// Each form is put on an element of a small canvas world, handed its images or sprites directly,
// and read back through fill amount, sprites or label text. The bar and the loading label move
// with game time, so frames must run before they are read, while the star and stage rows are read
// straight after the call. The dot text and the number format are checked as plain functions with
// no world at all.
struct Bar : ::testing::Test {
    test::CanvasWorld w;
    // Members are initialised in the order they are declared, so the world has to stay above the
    // image, and the image above the component added to it.
    engine::ui::Image& image = w.Image("bar");
    game::ProgressBar& bar = image.gameObject().AddComponent<game::ProgressBar>();
    Bar() { bar.bar = &image; }
};

TEST_F(Bar, FillsToTheProgressInAFlash) {
    bar.SetProgress(3, 10);
    w.rt.Step();
    EXPECT_GT(image.fillAmount(), 0.3f) << "the flash ease starts by rising fast past it";
    w.Seconds(0.15f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.3f);
}

TEST_F(Bar, ANewValueReplacesOneOnItsWayAndNoCountMeansEmpty) {
    bar.SetProgress(1.0f);
    w.rt.Run(3);
    // A maximum of zero must give an empty bar instead of a division. The earlier move towards 1
    // has to be dropped too, or it would carry on and leave the bar full.
    bar.SetProgress(2, 0);
    w.Seconds(0.2f);
    EXPECT_EQ(image.fillAmount(), 0.0f);
}

struct StarCase {
    int count;
    int lit; // stars showing the star icon
};
class Stars : public ::testing::TestWithParam<StarCase> {};

TEST_P(Stars, TheFirstStarsShowTheStarTheRestTheirBackground) {
    test::CanvasWorld w;
    auto& stars = w.Element("Stars").AddComponent<game::StarsUI>();
    stars.starIcon = engine::Sprite::Icon("star");
    stars.starBackgroundIcon = engine::Sprite::Circle();
    for (int i = 0; i < 3; ++i)
        stars.stars.push_back(&w.Image("Star"));
    stars.SetCount(GetParam().count);
    int lit = 0;
    for (const auto& star : stars.stars)
        lit += star->sprite() == stars.starIcon ? 1 : 0;
    EXPECT_EQ(lit, GetParam().lit);
}

// Counts outside the row are held to its ends: 7 lights all three stars and -1 lights none.
INSTANTIATE_TEST_SUITE_P(Counts, Stars,
                         ::testing::Values(StarCase{0, 0}, StarCase{2, 2}, StarCase{3, 3},
                                           StarCase{7, 3}, StarCase{-1, 0}));

TEST(Stages, ResetStartsTheFirstAndEachEndMovesOnAndOutOfRangeChangesNothing) {
    test::CanvasWorld w;
    auto& row = w.Element("Stages").AddComponent<game::StageProgress>();
    const auto inactive = engine::Sprite::Circle();
    const auto progress = engine::Sprite::Ring(8);
    const auto done = engine::Sprite::Icon("check");
    for (int i = 0; i < 3; ++i)
        row.stages.push_back({&w.Image("Stage"), inactive, progress, done});
    // Reads the sprites afresh at each call, so one comparison covers the whole row after every
    // step.
    const auto shown = [&] {
        std::vector<engine::Sprite> out;
        for (const auto& s : row.stages)
            out.push_back(s.image->sprite());
        return out;
    };
    row.Reset();
    EXPECT_EQ(shown(), (std::vector<engine::Sprite>{progress, inactive, inactive}));
    // Stages are numbered from 1: ending stage 1 marks the first entry done and puts the second in
    // progress.
    row.EndStage(1);
    EXPECT_EQ(shown(), (std::vector<engine::Sprite>{done, progress, inactive}));
    row.EndStage(2);
    EXPECT_EQ(shown(), (std::vector<engine::Sprite>{done, done, progress}));
    // In a row of three only 1 and 2 have a following stage to start. Ending 3 leaves the last
    // stage showing progress, just as 0 and -2 change nothing.
    for (int outside : {0, 3, -2})
        row.EndStage(outside);
    EXPECT_EQ(shown(), (std::vector<engine::Sprite>{done, done, progress}));
}

struct LoadingCase {
    double time;
    float speed;
    const char* text;
};
class Loading : public ::testing::TestWithParam<LoadingCase> {};

TEST_P(Loading, TheDotsCountUpOnceASecondAtTheDefaultSpeed) {
    EXPECT_EQ(game::LoadingScreen::TextAt("Loading", GetParam().time, GetParam().speed),
              GetParam().text);
}

// The number of dots is the whole part of time times speed, starting over at four: 3.9 gives
// three, 4.0 gives none, and 1.0 at speed 2 gives two. A time of -1.5 gives one dot, the same as
// 1.5.
INSTANTIATE_TEST_SUITE_P(
    Times, Loading,
    ::testing::Values(LoadingCase{0.0, 1.0f, "Loading"}, LoadingCase{1.5, 1.0f, "Loading."},
                      LoadingCase{2.2, 1.0f, "Loading.."}, LoadingCase{3.9, 1.0f, "Loading..."},
                      LoadingCase{4.0, 1.0f, "Loading"}, LoadingCase{1.0, 2.0f, "Loading.."},
                      LoadingCase{-1.5, 1.0f, "Loading."}));

TEST(Loading, TheLabelFollowsTheGameTimeWhileShown) {
    test::CanvasWorld w;
    auto& screen = w.Element("Loading").AddComponent<game::LoadingScreen>();
    screen.loadingTMP = &w.Text("LoadingText");
    // Half way through a second, so a frame more or less still gives two dots.
    w.Seconds(2.5f);
    EXPECT_EQ(screen.loadingTMP->text(), "Loading..");
}

TEST(TextFormat, PutsTheNumberInEverySlot) {
    EXPECT_EQ(game::FormatNumber("Level {0}", 3), "Level 3");
    EXPECT_EQ(game::FormatNumber("{0}/{0}", 12), "12/12");
    EXPECT_EQ(game::FormatNumber("no slot", 5), "no slot");
    // Without its closing brace the slot is ordinary text and comes back unchanged.
    EXPECT_EQ(game::FormatNumber("{0", 5), "{0");
}

} // namespace
