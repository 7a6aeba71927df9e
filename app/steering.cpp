#include "steering.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace app {

namespace {
constexpr float kPassed = 0.3f;        // an item this little ahead is as good as passed
constexpr float kLookAhead = 40.0f;    // pieces and gates further on are not planned for yet
constexpr float kDiamondLead = 3.0f;   // a diamond this much before the next piece comes first
constexpr float kDiamondReach = 25.0f; // diamonds further on wait
constexpr float kObstacleFrom = -1.5f; // still beside the hero
constexpr float kObstacleTo = 12.0f;   // near enough to dodge
constexpr float kClearance = 1.1f;     // the hero's half width and a little room
constexpr float kCommitted = 7.0f;     // a wall this near is not crossed in front of

std::optional<TrackItem> Nearest(std::span<const TrackItem> items, TrackItem::Kind kind,
                                 float reach, bool ownGatesOnly = false) {
    std::optional<TrackItem> best;
    for (const TrackItem& item : items) {
        if (item.kind != kind || item.ahead < kPassed || item.ahead > reach) continue;
        if (ownGatesOnly && !item.ownGate) continue;
        if (!best || item.ahead < best->ahead) best = item;
    }
    return best;
}
} // namespace

float SteerTarget(std::span<const TrackItem> items, float heroSide) {
    using Kind = TrackItem::Kind;
    std::optional<TrackItem> goal = Nearest(items, Kind::Piece, kLookAhead);
    if (const auto diamond = Nearest(items, Kind::Diamond, kDiamondReach))
        if (!goal || diamond->ahead < goal->ahead - kDiamondLead) goal = diamond;
    auto gate = Nearest(items, Kind::Gate, kLookAhead, true);
    if (!gate) gate = Nearest(items, Kind::Gate, kLookAhead);
    if (gate && (!goal || gate->ahead < goal->ahead)) goal = gate;
    float target = goal ? goal->side : 0.0f;

    // Out of every obstacle's way: blocks that touch make one wall, left on its side nearer
    // the line wanted; once a wall is close, on the hero's own side of it, as a path to the far
    // side would run into it.
    struct Wall {
        float from, to, ahead;
    };
    std::vector<Wall> blocked;
    for (const TrackItem& item : items)
        if (item.kind == Kind::Obstacle && item.ahead >= kObstacleFrom && item.ahead <= kObstacleTo)
            blocked.push_back({item.side - item.halfWidth - kClearance,
                               item.side + item.halfWidth + kClearance, item.ahead});
    std::sort(blocked.begin(), blocked.end(),
              [](const Wall& a, const Wall& b) { return a.from < b.from; });
    for (std::size_t i = 0; i < blocked.size();) {
        Wall wall = blocked[i];
        std::size_t j = i + 1;
        for (; j < blocked.size() && blocked[j].from <= wall.to; ++j) {
            wall.to = std::max(wall.to, blocked[j].to);
            wall.ahead = std::min(wall.ahead, blocked[j].ahead);
        }
        i = j;
        const bool close = wall.ahead < kCommitted;
        const bool heroLeft = heroSide <= wall.from, heroRight = heroSide >= wall.to;
        if (close && heroLeft && target > wall.from) {
            target = wall.from;
        } else if (close && heroRight && target < wall.to) {
            target = wall.to;
        } else if (target > wall.from && target < wall.to) {
            target = target - wall.from < wall.to - target ? wall.from : wall.to;
        }
    }
    return target;
}

} // namespace app
