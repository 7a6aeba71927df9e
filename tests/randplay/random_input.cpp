#include "random_input.hpp"

namespace randplay {

namespace {
using Kind = Step::Kind;

// RapidCheck's size at which a range is drawn from whole.
constexpr int kWhole = 100;

// Anywhere on the screen, or in the play area (clear of the top bar, the bottom panel and
// the buttons at the edges), where holds and punches go.
struct Area {
    int left = 0;
    int right = 100;
    int bottom = 0;
    int top = 100;
};
constexpr Area kScreen{};
constexpr Area kPlayArea{15, 85, 30, 70};

rc::Gen<Step> Of(Kind kind, rc::Gen<int> frames, rc::Gen<int> count, rc::Gen<int> sway,
                 Area area = kScreen) {
    return rc::gen::apply([kind](int f, int c, int pick, int x, int y,
                                 int s) { return Step{kind, f, c, pick, x, y, s}; },
                          frames, count, rc::gen::inRange(0, 32),
                          rc::gen::inRange(area.left, area.right + 1),
                          rc::gen::inRange(area.bottom, area.top + 1), sway);
}

rc::Gen<Step> Plain(Kind kind, Area area = kScreen) {
    return Of(kind, rc::gen::just(1), rc::gen::just(1), rc::gen::just(0), area);
}

const char* NameOf(Kind kind) {
    switch (kind) {
    case Kind::Wait:
        return "Wait";
    case Kind::Tap:
        return "Tap";
    case Kind::Hold:
        return "Hold";
    case Kind::Press:
        return "Press";
    case Kind::Drag:
        return "Drag";
    case Kind::Release:
        return "Release";
    case Kind::Click:
        return "Click";
    case Kind::Taps:
        return "Taps";
    case Kind::CloseAd:
        return "CloseAd";
    }
    return "?";
}
} // namespace

void showValue(const Step& s, std::ostream& out) {
    out << NameOf(s.kind) << "{frames " << s.frames << ", count " << s.count << ", pick " << s.pick
        << ", at " << s.x << "," << s.y << ", sway " << s.sway << "}";
}

void showValue(const Sequence& sequence, std::ostream& out) {
    out << "seed " << sequence.seed << (sequence.skipVideos ? ", videos skipped" : "") << ", level "
        << sequence.level << ", coins " << sequence.coins << ", steps:";
    for (const Step& s : sequence.steps) {
        out << "\n  ";
        showValue(s, out);
    }
}

rc::Gen<Sequence> Sequences(int most) {
    const auto sway = rc::gen::inRange(-60, 61);
    // Shrinking goes towards the first of each range and the first kind: a short wait. Every
    // range is used whole: RapidCheck's size, which grows over a run, would otherwise scale it.
    const auto step = rc::gen::resize(
        kWhole,
        rc::gen::weightedOneOf<Step>({
            {6, Of(Kind::Wait, rc::gen::inRange(1, 301), rc::gen::just(1), rc::gen::just(0))},
            {5, Plain(Kind::Tap)},
            // A long hold runs most of a level's track.
            {4, Of(Kind::Hold, rc::gen::inRange(1, 901), rc::gen::just(1), sway, kPlayArea)},
            {1, Plain(Kind::Press, kPlayArea)},
            {1, Of(Kind::Drag, rc::gen::inRange(1, 61), rc::gen::just(1), sway)},
            {1, Plain(Kind::Release)},
            {3, Plain(Kind::Click)},
            // Quick or slow punching after the finish.
            {4, Of(Kind::Taps, rc::gen::inRange(3, 16), rc::gen::inRange(1, 41), rc::gen::just(0),
                   kPlayArea)},
            {1, Plain(Kind::CloseAd)},
        }));
    return rc::gen::resize(
        kWhole,
        rc::gen::apply(
            [](std::uint64_t seed, bool skip, int level, int coins, std::vector<Step> steps) {
                return Sequence{seed, skip, level, coins, std::move(steps)};
            },
            rc::gen::inRange<std::uint64_t>(0, 1000), rc::gen::arbitrary<bool>(),
            // Past the shipped levels too, where the order starts again.
            rc::gen::inRange(0, 40), rc::gen::inRange(0, 5000),
            // Two runs of steps, each of any length up to `most` (whatever RapidCheck's size, so
            // even the first sequences are whole levels long): about `most` steps on average;
            // shrinking takes out steps of either.
            rc::gen::apply(
                [](std::vector<Step> first, const std::vector<Step>& second) {
                    first.insert(first.end(), second.begin(), second.end());
                    return first;
                },
                rc::gen::resize(most, rc::gen::container<std::vector<Step>>(step)),
                rc::gen::resize(most, rc::gen::container<std::vector<Step>>(step)))));
}

} // namespace randplay
