// Where the built-in player steers, from what lies ahead.

#include "steering.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace app {
namespace {

using Kind = TrackItem::Kind;

TrackItem Item(Kind kind, float ahead, float side, float halfWidth = 0.0f, bool own = false) {
    return {kind, ahead, side, halfWidth, own};
}

TEST(Steering, ChoosesTheNextThingWorthHaving) {
    struct Case {
        const char* what;
        std::vector<TrackItem> items;
        float side;
    };
    const Case cases[] = {
        {"nothing ahead keeps the line", {}, 0.0f},
        {"the nearest piece", {Item(Kind::Piece, 12, 3), Item(Kind::Piece, 5, -2)}, -2.0f},
        {"a piece already passed is not chased",
         {Item(Kind::Piece, -1, 4), Item(Kind::Piece, 0.1f, 4), Item(Kind::Piece, 8, 1)},
         1.0f},
        {"a piece too far ahead waits", {Item(Kind::Piece, 60, 4)}, 0.0f},
        {"a diamond well before the next piece", {Item(Kind::Piece, 10, 3), Item(Kind::Diamond, 4, -1)},
         -1.0f},
        {"a diamond beside the piece leaves the piece first",
         {Item(Kind::Piece, 6, 3), Item(Kind::Diamond, 5, -1)},
         3.0f},
        {"the steered hero's gate before the pieces behind it",
         {Item(Kind::Piece, 20, 0), Item(Kind::Gate, 10, -3.5f), Item(Kind::Gate, 10, 3.5f, 3, true)},
         3.5f},
        {"another hero's gate only when the hero has none",
         {Item(Kind::Gate, 10, -3.5f)},
         -3.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SteerTarget(c.items), c.side) << c.what;
}

TEST(Steering, GoesRoundObstaclesOnTheSideNearerTheLineWanted) {
    struct Case {
        const char* what;
        std::vector<TrackItem> items;
        float side;
    };
    const Case cases[] = {
        {"a piece behind a block: past its nearer edge",
         {Item(Kind::Piece, 15, 0.5f), Item(Kind::Obstacle, 6, 0, 1.5f)},
         0.0f + 1.5f + 1.1f},
        {"left of centre goes left", {Item(Kind::Obstacle, 6, 1, 1.5f)}, 1.0f - 1.5f - 1.1f},
        {"a block far ahead is not dodged yet", {Item(Kind::Obstacle, 30, 0, 1.5f)}, 0.0f},
        {"a block well to the side is left alone", {Item(Kind::Obstacle, 6, 5, 1.5f)}, 0.0f},
        {"blocks that touch are one wall, passed on its nearer side",
         {Item(Kind::Piece, 15, 0.5f), Item(Kind::Obstacle, 6, 0, 1.5f),
          Item(Kind::Obstacle, 8, 3.5f, 1.0f)},
         0.0f - 1.5f - 1.1f},
        {"blocks with a gap between them: through the gap's nearer side",
         {Item(Kind::Piece, 15, 3.0f), Item(Kind::Obstacle, 6, 0, 1.0f),
          Item(Kind::Obstacle, 6, 8, 1.0f)},
         3.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SteerTarget(c.items), c.side, 1e-5f) << c.what;
}

} // namespace
} // namespace app
