#include "steering.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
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

float SteerTarget(std::span<const TrackItem> items) {
    using Kind = TrackItem::Kind;
    std::optional<TrackItem> goal = Nearest(items, Kind::Piece, kLookAhead);
    if (const auto diamond = Nearest(items, Kind::Diamond, kDiamondReach))
        if (!goal || diamond->ahead < goal->ahead - kDiamondLead) goal = diamond;
    auto gate = Nearest(items, Kind::Gate, kLookAhead, true);
    if (!gate) gate = Nearest(items, Kind::Gate, kLookAhead);
    if (gate && (!goal || gate->ahead < goal->ahead)) goal = gate;
    float target = goal ? goal->side : 0.0f;

    // Out of every obstacle's way: blocks that touch make one wall, left on its side nearer
    // the line wanted.
    std::vector<std::pair<float, float>> blocked;
    for (const TrackItem& item : items)
        if (item.kind == Kind::Obstacle && item.ahead >= kObstacleFrom && item.ahead <= kObstacleTo)
            blocked.emplace_back(item.side - item.halfWidth - kClearance,
                                 item.side + item.halfWidth + kClearance);
    std::sort(blocked.begin(), blocked.end());
    for (std::size_t i = 0; i < blocked.size();) {
        auto [from, to] = blocked[i];
        std::size_t j = i + 1;
        for (; j < blocked.size() && blocked[j].first <= to; ++j)
            to = std::max(to, blocked[j].second);
        if (target > from && target < to) target = target - from < to - target ? from : to;
        i = j;
    }
    return target;
}

} // namespace app
