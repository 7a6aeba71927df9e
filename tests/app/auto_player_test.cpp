// The built-in player's summary line.

#include "auto_player.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(AutoPlayerSummary, OneLineWithEveryFigure) {
    LevelSummary s;
    s.level = 3;
    s.scene = "03.json";
    s.hero = "Duskren";
    s.parts = 12;
    s.maxParts = 14;
    s.diamonds = 9;
    s.won = true;
    s.multiplier = 4;
    s.reward = 180;
    s.coins = 420;
    EXPECT_EQ(FormatSummary(s), "level 3: 03.json, hero Duskren, parts 12/14, diamonds 9, won, "
                                "multiplier x4, reward 180, coins 420");
    // A lost level still prints its multiplier and reward as zeros instead of leaving them out.
    // The comma after "reward 0" pins the whole number, since a longer one would not end there.
    s.won = false;
    s.multiplier = 0;
    s.reward = 0;
    EXPECT_NE(FormatSummary(s).find(", lost, multiplier x0, reward 0,"), std::string::npos);
}

} // namespace
} // namespace app
