// Colour names of log-console entries and the colours a renderer draws for them.

#include "engine/platform/console/console_color.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct ColorCase {
    ConsoleColor color;
    const char* name;
    Color rgba;
};

class ConsoleColorNames : public ::testing::TestWithParam<ColorCase> {};

// Each row is checked in both directions, so the name a colour gives is also the name that leads
// back to it.
TEST_P(ConsoleColorNames, NameAndColourRoundTrip) {
    const auto& c = GetParam();
    EXPECT_EQ(ConsoleColorName(c.color), c.name);
    EXPECT_EQ(ConsoleColorFromName(c.name), c.color);
    EXPECT_EQ(ToColor(c.color), c.rgba);
}

// Nothing here walks the enum itself, so a new colour is tested only once it has a row. The name
// doubles as the gtest case name and must therefore be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Palette, ConsoleColorNames,
    ::testing::Values(ColorCase{ConsoleColor::White, "white", Color::White()},
                      ColorCase{ConsoleColor::Black, "black", Color::Black()},
                      ColorCase{ConsoleColor::Gray, "gray", {0.5f, 0.5f, 0.5f, 1}},
                      ColorCase{ConsoleColor::Red, "red", {1, 0, 0, 1}},
                      ColorCase{ConsoleColor::Green, "green", {0, 1, 0, 1}},
                      ColorCase{ConsoleColor::Blue, "blue", {0, 0, 1, 1}},
                      ColorCase{ConsoleColor::Yellow, "yellow", {1, 0.92f, 0.016f, 1}},
                      ColorCase{ConsoleColor::Cyan, "cyan", {0, 1, 1, 1}},
                      ColorCase{ConsoleColor::Magenta, "magenta", {1, 0, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConsoleColorFromName, IgnoresCaseAndRejectsUnknownNames) {
    EXPECT_EQ(ConsoleColorFromName("Blue"), ConsoleColor::Blue);
    EXPECT_EQ(ConsoleColorFromName("GREEN"), ConsoleColor::Green);
    // Only the whole name matches: no prefix, longer word, leading space, other spelling or hex
    // code is accepted, and the answer is nullopt instead of some default colour.
    for (const char* bad : {"", "bluish", "blu", " red", "grey", "#ff0000"})
        EXPECT_EQ(ConsoleColorFromName(bad), std::nullopt) << bad;
}

} // namespace
} // namespace engine
