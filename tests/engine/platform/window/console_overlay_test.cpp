// The console overlay: hidden unless visible, newest entries shown, above every canvas.
#include "engine/platform/window/console_overlay.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace engine::platform {
namespace {

// Picks out the text items in the order they were added. The pointers refer to items inside the
// list, so they are good only while it lives and is not changed.
std::vector<const render::TextItem*> Texts(const render::CanvasDrawList& list) {
    std::vector<const render::TextItem*> out;
    for (const auto& item : list.Items()) {
        if (const auto* t = std::get_if<render::TextItem>(&item.item)) out.push_back(t);
    }
    return out;
}

TEST(ConsoleOverlay, DrawsNothingWhileHidden) {
    LogConsole console(8);
    // With an entry present, the empty list must come from the console being hidden, not from
    // having nothing to show.
    console.Add({"Title", "message", "Group", ConsoleColor::Red});
    render::CanvasDrawList list;
    AppendConsoleOverlay(console, 720, 1280, list);
    EXPECT_TRUE(list.Empty());
}

TEST(ConsoleOverlay, ShowsEntriesInTheirColoursOnTopOfEverything) {
    LogConsole console(8);
    console.Add({"RewardedVideo", "loaded", "Ads", ConsoleColor::Green});
    console.Add({"Level", "start", "", ConsoleColor::Yellow});
    console.SetVisible(true);
    render::CanvasDrawList list;
    // Stands in for a game canvas with a high sort order. It is added first, so it has index 0,
    // and the overlay must still be drawn after it.
    list.Add(1000, render::QuadItem{});
    AppendConsoleOverlay(console, 720, 1280, list);
    const auto texts = Texts(list);
    ASSERT_EQ(texts.size(), 3u); // heading and two entries
    EXPECT_EQ(texts[1]->text, "[Ads] RewardedVideo: loaded");
    EXPECT_EQ(texts[1]->color, ToColor(ConsoleColor::Green));
    // An empty group drops the bracketed prefix altogether.
    EXPECT_EQ(texts[2]->text, "Level: start");
    EXPECT_GT(texts[1]->rect.y, texts[2]->rect.y) << "newer entries lower down";
    EXPECT_EQ(list.DrawOrder().front(), 0u) << "the game's canvas first, the overlay over it";
}

TEST(ConsoleOverlay, KeepsOnlyTheNewestEntriesThatFit) {
    LogConsole console(500);
    for (int i = 0; i < 500; ++i)
        console.Add({"Entry", fmt::format("{}", i), "", ConsoleColor::White});
    console.SetVisible(true);
    render::CanvasDrawList list;
    AppendConsoleOverlay(console, 720, 1280, list);
    const auto texts = Texts(list);
    ASSERT_GT(texts.size(), 10u);
    ASSERT_LT(texts.size(), 100u);
    EXPECT_EQ(texts.back()->text, "Entry: 499");
    // y grows upwards, so the panel is the top half of the screen: each text, heading included,
    // sits at 640 or higher.
    for (const auto* t : texts)
        EXPECT_GE(t->rect.y, 1280 * 0.5f) << "inside the panel";
}

} // namespace
} // namespace engine::platform
