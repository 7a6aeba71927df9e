// Where the built-in player steers, from what lies ahead.

#include "steering.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace app {
namespace {

using ItemKind = TrackItem::Kind;

// Fills an item in the order of its fields: the distance ahead, then the place across the track,
// where left is negative. Pieces and diamonds leave the half width at 0, and own marks the steered
// hero's gate.
TrackItem SeenAhead(ItemKind kind, float ahead, float side, float halfWidth = 0.0f,
                    bool own = false) {
    return {kind, ahead, side, halfWidth, own};
}

struct SteerCase {
    const char* what;
    std::vector<TrackItem> items;
    // The expected target is a place across the track, not a distance to move.
    float side;
};

TEST(Steering, ChoosesTheNextThingWorthHaving) {
    // The first two pieces give -1.3: the near one at -2, taken 0.7 towards the next at 3. The
    // diamond cases turn on the room left behind the diamond. At 5 ahead and -2 across, it leaves
    // 5 ahead to cover 6 sideways to the piece, so it is skipped; at 4 ahead and -1 across, it
    // leaves 6 ahead to cover 4, so it is taken.
    const SteerCase cases[] = {
        {"nothing ahead keeps the line", {}, 0.0f},
        {"the nearest piece, taken on the side of the next",
         {SeenAhead(ItemKind::Piece, 12, 3), SeenAhead(ItemKind::Piece, 5, -2)},
         -2.0f + 0.7f},
        {"a piece further to the side than ahead is let go for the next",
         {SeenAhead(ItemKind::Piece, 3, 6), SeenAhead(ItemKind::Piece, 20, 1)},
         1.0f},
        {"a diamond that would cost the next piece is left",
         {SeenAhead(ItemKind::Piece, 10, 4), SeenAhead(ItemKind::Diamond, 5, -2)},
         4.0f},
        {"a piece already passed is not chased",
         {SeenAhead(ItemKind::Piece, -1, 4), SeenAhead(ItemKind::Piece, 0.1f, 4),
          SeenAhead(ItemKind::Piece, 8, 1)},
         1.0f},
        {"a piece too far ahead waits", {SeenAhead(ItemKind::Piece, 60, 4)}, 0.0f},
        {"a diamond well before the next piece",
         {SeenAhead(ItemKind::Piece, 10, 3), SeenAhead(ItemKind::Diamond, 4, -1)},
         -1.0f},
        {"a diamond beside the piece leaves the piece first",
         {SeenAhead(ItemKind::Piece, 6, 3), SeenAhead(ItemKind::Diamond, 5, -1)},
         3.0f},
        {"the steered hero's gate before the pieces behind it",
         {SeenAhead(ItemKind::Piece, 20, 0), SeenAhead(ItemKind::Gate, 10, -3.5f),
          SeenAhead(ItemKind::Gate, 10, 3.5f, 3, true)},
         3.5f},
        {"another hero's gate only when the hero has none",
         {SeenAhead(ItemKind::Gate, 10, -3.5f)},
         -3.5f},
    };
    for (const SteerCase& c : cases)
        EXPECT_FLOAT_EQ(SteerTarget(c.items), c.side) << c.what;
}

TEST(Steering, GoesRoundObstaclesOnTheSideNearerTheLineWanted) {
    // An obstacle is passed 1.1 beyond its edge. In the wall case the blocks span -1.5 to 1.5 and
    // 2.5 to 4.5; the space of 1 between them is less than the 2.2 two clearances need, so they
    // act as one, and from 0.5 the way round at -2.6 is nearer than 5.6. In the gap case the free
    // lane runs from 2.1 to 5.9, so the piece at 3 is steered for directly.
    const SteerCase cases[] = {
        {"a piece behind a block: past its nearer edge",
         {SeenAhead(ItemKind::Piece, 15, 0.5f), SeenAhead(ItemKind::Obstacle, 6, 0, 1.5f)},
         0.0f + 1.5f + 1.1f},
        {"left of centre goes left",
         {SeenAhead(ItemKind::Obstacle, 6, 1, 1.5f)},
         1.0f - 1.5f - 1.1f},
        {"a block far ahead is not dodged yet", {SeenAhead(ItemKind::Obstacle, 30, 0, 1.5f)}, 0.0f},
        {"a block well to the side is left alone",
         {SeenAhead(ItemKind::Obstacle, 6, 5, 1.5f)},
         0.0f},
        {"blocks that touch are one wall, passed on its nearer side",
         {SeenAhead(ItemKind::Piece, 15, 0.5f), SeenAhead(ItemKind::Obstacle, 6, 0, 1.5f),
          SeenAhead(ItemKind::Obstacle, 8, 3.5f, 1.0f)},
         0.0f - 1.5f - 1.1f},
        {"blocks with a gap between them: through the gap's nearer side",
         {SeenAhead(ItemKind::Piece, 15, 3.0f), SeenAhead(ItemKind::Obstacle, 6, 0, 1.0f),
          SeenAhead(ItemKind::Obstacle, 6, 8, 1.0f)},
         3.0f},
    };
    for (const SteerCase& c : cases)
        EXPECT_NEAR(SteerTarget(c.items), c.side, 1e-5f) << c.what;
}

TEST(Steering, PassesObstaclesOnASideThePointerReaches) {
    // The ways round this wall are -4.1 and 4.1, and the piece at -0.5 makes the left one nearer.
    const std::vector<TrackItem> wall{SeenAhead(ItemKind::Piece, 15, -0.5f),
                                      SeenAhead(ItemKind::Obstacle, 9, 0, 3.0f)};
    // The nearer side, unless the pointer cannot get past it there.
    EXPECT_NEAR(SteerTarget(wall, 0.0f), -4.1f, 1e-5f);
    // With a reach of -3 to 6 the target switches to the far side; merely limiting -4.1 to -3
    // would leave the hero at the wall's edge.
    EXPECT_NEAR(SteerTarget(wall, 0.0f, {-3.0f, 6.0f}), 4.1f, 1e-5f);
    // A piece beyond the pointer's reach is steered for as far as it goes.
    const std::vector<TrackItem> piece{SeenAhead(ItemKind::Piece, 10, -4.0f)};
    EXPECT_NEAR(SteerTarget(piece, 0.0f, {-3.0f, 6.0f}), -3.0f, 1e-5f);
}

TEST(Steering, ANearWallIsNotCrossedInFrontOf) {
    // Both lists differ only in the wall's distance. From -3 to the piece's side at 2.6 is 5.6
    // sideways, which fits in the 10 ahead of the far wall but not in the 5 ahead of the near one.
    const std::vector<TrackItem> far{SeenAhead(ItemKind::Piece, 15, 0.5f),
                                     SeenAhead(ItemKind::Obstacle, 10, 0, 1.5f)};
    const std::vector<TrackItem> near{SeenAhead(ItemKind::Piece, 15, 0.5f),
                                      SeenAhead(ItemKind::Obstacle, 5, 0, 1.5f)};
    // The hero on the wall's left: far off, the piece's nearer side; close, the hero's own.
    EXPECT_NEAR(SteerTarget(far, -3.0f), 2.6f, 1e-5f);
    EXPECT_NEAR(SteerTarget(near, -3.0f), -2.6f, 1e-5f);
    // The same near wall seen from the right gives the mirrored answer, so it is the hero's side
    // that decides.
    EXPECT_NEAR(SteerTarget(near, 3.0f), 2.6f, 1e-5f);
}

} // namespace
} // namespace app
