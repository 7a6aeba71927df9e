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
// Sideways, a hero makes at most this much of its way ahead, and a piece is taken this far off.
constexpr float kSideways = 0.9f;
constexpr float kTakenOff = 1.2f;
constexpr float kTakeOffMiddle = 0.7f;
// A diamond is worth a detour only if the piece after it can still be had, with room to spare.
constexpr float kDetourSideways = 0.6f;
constexpr float kDetourSlack = 0.5f;

struct Reach {
    float heroSide = 0.0f;
    bool limited = false; // only what the hero can still get to
};

std::optional<TrackItem> Nearest(std::span<const TrackItem> items, TrackItem::Kind kind,
                                 float reach, bool ownGatesOnly = false, Reach from = {}) {
    std::optional<TrackItem> best;
    for (const TrackItem& item : items) {
        if (item.kind != kind || item.ahead < kPassed || item.ahead > reach) continue;
        if (ownGatesOnly && !item.ownGate) continue;
        if (from.limited &&
            std::abs(item.side - from.heroSide) > kSideways * item.ahead + kTakenOff)
            continue;
        if (!best || item.ahead < best->ahead) best = item;
    }
    return best;
}
} // namespace

float SteerTarget(std::span<const TrackItem> items, float heroSide, Lane lane) {
    using Kind = TrackItem::Kind;
    const Reach reach{heroSide, true};
    std::optional<TrackItem> goal = Nearest(items, Kind::Piece, kLookAhead, false, reach);
    if (const auto diamond = Nearest(items, Kind::Diamond, kDiamondReach, false, reach))
        if (!goal || (diamond->ahead < goal->ahead - kDiamondLead &&
                      std::abs(goal->side - diamond->side) <=
                          kDetourSideways * (goal->ahead - diamond->ahead) + kDetourSlack))
            goal = diamond;
    auto gate = Nearest(items, Kind::Gate, kLookAhead, true);
    if (!gate) gate = Nearest(items, Kind::Gate, kLookAhead);
    if (gate && (!goal || gate->ahead < goal->ahead)) goal = gate;
    float target = goal ? goal->side : 0.0f;
    // A piece is taken a little off its middle: from the side of the one after it, the next
    // swing is that much shorter.
    if (goal && goal->kind == Kind::Piece) {
        std::optional<TrackItem> after;
        for (const TrackItem& item : items)
            if (item.kind == Kind::Piece && item.ahead > goal->ahead && item.ahead <= kLookAhead &&
                (!after || item.ahead < after->ahead))
                after = item;
        if (after) target += std::clamp(after->side - goal->side, -kTakeOffMiddle, kTakeOffMiddle);
    }
    target = std::clamp(target, lane.from, lane.to);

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
        // A side past the lane's end is no way round.
        const bool leftOpen = wall.from >= lane.from, rightOpen = wall.to <= lane.to;
        if (close && heroLeft && leftOpen && target > wall.from) {
            target = wall.from;
        } else if (close && heroRight && rightOpen && target < wall.to) {
            target = wall.to;
        } else if (target > wall.from && target < wall.to) {
            const bool left = leftOpen && (!rightOpen || target - wall.from < wall.to - target);
            target = left ? wall.from : wall.to;
        }
    }
    return target;
}

} // namespace app
