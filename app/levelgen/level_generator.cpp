#include "level_generator.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <optional>
#include <random>
#include <vector>

namespace app::levelgen {

namespace {
using engine::Color;
using engine::Vec3;
using game::BodyParts;
using game::CharacterType;
namespace lv = game::level;

constexpr float kGateZ = 50.0f;
constexpr float kRunWidth = 16.0f;
constexpr float kFightLength = 110.0f; // the last section: finish, enemy and zones
// Where the steering point reaches across the track (its limits, less a margin), and how far
// from a block a hero passes untouched.
constexpr float kLaneMin = -5.0f;
constexpr float kLaneMax = 6.5f;
constexpr float kClear = 1.5f;
constexpr int kPiecesBeforeGate = 5;
// Room before and after where a bending section starts.
constexpr float kBeforeBend = 5.0f;
constexpr float kAfterBend = 14.0f;

const Color kLeftColor = Color::Rgb(230, 70, 70);
const Color kRightColor = Color::Rgb(60, 120, 230);
const Color kIdleColor = Color::Rgb(140, 140, 154);
const Color kSpinColor = Color::Rgb(255, 204, 51);

constexpr std::array<LevelRecipe, 17> kRecipes{{
    {4, 1104, 0.0f, "Warm up"},
    {5, 2205, 0.0625f, "Side step"},
    {6, 3306, 0.125f, "Spinners"},
    {7, 4407, 0.1875f, "Bends"},
    {8, 5508, 0.25f, "Sliding doors"},
    {9, 6609, 0.3125f, "Zigzag"},
    {10, 7710, 0.375f, "Crossing"},
    {11, 8811, 0.4375f, "Long way"},
    {12, 9912, 0.5f, "Halfway"},
    {13, 1013, 0.5625f, "Windmills"},
    {14, 2114, 0.625f, "Narrow"},
    {15, 3215, 0.6875f, "Switchback"},
    {16, 4316, 0.75f, "Gauntlet"},
    {17, 5417, 0.8125f, "Rush"},
    {18, 6518, 0.875f, "Iron fist"},
    {19, 7619, 0.9375f, "Last stretch"},
    {20, 8720, 1.0f, "Champion"},
}};

struct SkyColors {
    Color top, horizon, bottom;
};
const std::array<SkyColors, 6> kSkies{{
    {Color::Rgb(96, 170, 255), Color::Rgb(220, 240, 255), Color::Rgb(150, 200, 130)},
    {Color::Rgb(255, 154, 92), Color::Rgb(255, 224, 184), Color::Rgb(192, 136, 96)},
    {Color::Rgb(120, 90, 200), Color::Rgb(240, 200, 230), Color::Rgb(110, 90, 140)},
    {Color::Rgb(40, 160, 170), Color::Rgb(200, 250, 240), Color::Rgb(90, 150, 120)},
    {Color::Rgb(250, 110, 120), Color::Rgb(255, 220, 200), Color::Rgb(170, 110, 120)},
    {Color::Rgb(30, 50, 110), Color::Rgb(150, 170, 230), Color::Rgb(60, 70, 100)},
}};

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Numbers from the seed alone: the engine's own generator is the standard's, but its
// distributions are not the same on every standard library.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : rng_(seed) {}
    float Uniform(float from, float to) {
        return from + (to - from) * static_cast<float>(rng_() >> 8) / 16777216.0f;
    }
    bool Chance(float p) { return Uniform(0.0f, 1.0f) < p; }
    int Below(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }

  private:
    std::mt19937 rng_;
};

struct Span {
    float from, to;
};

// Across the track, what the layout shown blocks: a spinner the circle it sweeps, a slider
// its whole path.
std::vector<Span> Blocked(const lv::Obstacle& o, bool rightLayout) {
    const std::vector<lv::Block>& blocks = rightLayout ? o.right : o.left;
    std::vector<Span> out;
    for (const lv::Block& b : blocks) {
        float half = b.size.x / 2.0f;
        float at = o.position.x + b.offset.x;
        if (o.spinner) {
            half = std::hypot(b.offset.x, b.offset.z) + std::hypot(b.size.x, b.size.z) / 2.0f;
            at = o.position.x;
        }
        float from = at - half, to = at + half;
        if (o.slider) {
            from = std::min(o.slider->start.x, o.slider->end.x) + b.offset.x - half;
            to = std::max(o.slider->start.x, o.slider->end.x) + b.offset.x + half;
        }
        out.push_back({from - kClear, to + kClear});
    }
    return out;
}

// The free stretches of the lane the pointer reaches.
std::vector<Span> Free(const std::vector<Span>& blocked) {
    std::vector<Span> free{{kLaneMin, kLaneMax}};
    for (const Span& b : blocked) {
        std::vector<Span> next;
        for (const Span& f : free) {
            if (b.to <= f.from || b.from >= f.to) {
                next.push_back(f);
                continue;
            }
            if (b.from > f.from) next.push_back({f.from, b.from});
            if (b.to < f.to) next.push_back({b.to, f.to});
        }
        free = next;
    }
    return free;
}

// The free place nearest `x`, a little inside its stretch; none when nothing is free.
std::optional<float> NearestFree(const std::vector<Span>& free, float x) {
    std::optional<float> best;
    for (const Span& f : free) {
        const float inset = std::min(0.5f, (f.to - f.from) / 2.0f);
        const float p = std::clamp(x, f.from + inset, f.to - inset);
        if (!best || std::abs(p - x) < std::abs(*best - x)) best = p;
    }
    return best;
}

lv::Block MakeBlock(const char* shape, Vec3 offset, Vec3 size, Color color) {
    return {shape, offset, size, color};
}

lv::Obstacle Barrier(float z, float width) {
    lv::Obstacle o;
    o.position = {0.0f, 1.0f, z};
    const float off = kRunWidth / 2.0f - width / 2.0f;
    o.left = {MakeBlock("barrier", {off, 0, 0}, {width, 1.6f, 0.8f}, kLeftColor)};
    o.right = {MakeBlock("barrier", {-off, 0, 0}, {width, 1.6f, 0.8f}, kRightColor)};
    o.current = {MakeBlock("pillar", {0, 0, 0}, {1, 2, 1}, kIdleColor)};
    return o;
}

lv::Obstacle Spikes(float z, float shift) {
    lv::Obstacle o;
    o.position = {shift, 1.0f, z};
    const Vec3 size{3.0f, 1.0f, 1.5f};
    o.left = {MakeBlock("spikes", {-5.5f, -0.5f, 0}, size, kLeftColor),
              MakeBlock("spikes", {-1.0f, -0.5f, 0}, size, kLeftColor)};
    o.right = {MakeBlock("spikes", {1.0f, -0.5f, 0}, size, kRightColor),
               MakeBlock("spikes", {5.5f, -0.5f, 0}, size, kRightColor)};
    o.current = {MakeBlock("box", {0, 0, 0}, {1, 1, 1}, kIdleColor)};
    return o;
}

lv::Obstacle Spinner(float z, float x, float length, float speed) {
    lv::Obstacle o;
    o.position = {x, 1.0f, z};
    o.spinner = lv::Spinner{{0.0f, speed, 0.0f}};
    const float t = 0.6f;
    o.left = {MakeBlock("box", {0, 0, 0}, {length, t, t}, kLeftColor)};
    o.right = {MakeBlock("box", {0, 0, 0}, {length, t, t}, kRightColor),
               MakeBlock("box", {0, 0, 0}, {t, t, length}, kRightColor)};
    o.current = {MakeBlock("box", {0, 0, 0}, {length * 0.66f, t, t}, kSpinColor)};
    return o;
}

lv::Obstacle Slider(float z, float from, float to, float time) {
    lv::Obstacle o;
    o.position = {from, 1.0f, z};
    o.slider =
        lv::Slider{{from, 1.0f, z}, {to, 1.0f, z}, time, engine::tween::Ease::InOutSine, false};
    const Vec3 size{3.0f, 2.0f, 1.0f};
    o.left = {MakeBlock("rounded_box", {0, 0, 0}, size, kLeftColor)};
    o.right = {MakeBlock("rounded_box", {0, 0, 0}, size, kRightColor)};
    o.current = {MakeBlock("rounded_box", {0, 0, 0}, size, kIdleColor)};
    return o;
}

enum Kind { kBarrier, kSpikes, kSpinner, kSlider, kKinds };

// One obstacle of a kind, its variants tried in an order the dice pick.
std::vector<lv::Obstacle> Candidates(Dice& dice, float z, float d, int kind) {
    const float sign = dice.Chance(0.5f) ? 1.0f : -1.0f;
    std::vector<lv::Obstacle> out;
    switch (kind) {
    case kBarrier:
        out.push_back(Barrier(z, Lerp(8.5f, 10.5f, d)));
        break;
    case kSpikes:
        out.push_back(Spikes(z, sign * dice.Uniform(0.0f, 1.0f)));
        out.push_back(Spikes(z, -sign * dice.Uniform(0.0f, 1.0f)));
        break;
    case kSpinner: {
        const float length = Lerp(6.0f, 8.0f, d);
        const float speed = Lerp(110.0f, 200.0f, d) * (dice.Chance(0.5f) ? 1.0f : -1.0f);
        out.push_back(Spinner(z, sign * 3.0f, length, speed));
        out.push_back(Spinner(z, -sign * 3.0f, length, speed));
        break;
    }
    default: {
        const float reach = Lerp(0.0f, 1.5f, d);
        const float time = Lerp(1.4f, 0.8f, d);
        out.push_back(Slider(z, sign * 6.0f, sign * -reach, time));
        out.push_back(Slider(z, -sign * 6.0f, sign * reach, time));
        break;
    }
    }
    // Every kind has a barrier to fall back on.
    out.push_back(Barrier(z, Lerp(8.5f, 10.5f, d)));
    return out;
}

std::vector<Vec3> Row(Vec3 from, Vec3 to, int count) {
    std::vector<Vec3> out;
    for (int i = 0; i < count; ++i) {
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        out.push_back(from + (to - from) * t);
    }
    return out;
}

void AddBattle(lv::LevelDefinition& level, float finishZ, float d,
               const std::vector<CharacterType>& heroes) {
    const float f = finishZ;
    lv::BattleSettings& b = level.battle;
    b.finish.position = {0, 0, f};
    b.finish.endPoint = {0, 0, f + 4};
    b.finish.dolly = {{5, 5.5f, f + 1.5f},
                      {7, 3.5f, f + 4},
                      {3, 4, f + 10},
                      {-4, 3.5f, f + 9},
                      {-6, 2.5f, f + 4}};
    b.enemy.placement = {{0, 0, f + 9}, {0, 180, 0}};
    b.enemy.health = 5 + static_cast<int>(std::lround(9.0f * d));
    b.enemy.delayToPunch = Lerp(1.5f, 1.0f, d);
    b.enemy.delayToInvokePunch = Lerp(0.45f, 0.35f, d);
    b.enemy.delayToFlight = 0.6f;
    for (CharacterType hero : heroes)
        b.enemy.delaysForFlight[hero] = 0.8f;
    const std::array<int, 7> multipliers{2, 3, 4, 5, 6, 8, 10};
    for (std::size_t i = 0; i < multipliers.size(); ++i)
        b.zones.push_back(
            {multipliers[i], {0, 0, f + 22 + 9.0f * static_cast<float>(i)}, {24, 8, 9}});
    lv::CameraSettings& c = level.cameras;
    c.fight = {{5, 4, f - 3}, {0, 1.5f, f + 6}, 55};
    c.lastPunch = {{-3, 2, f + 2}, {0, 1.5f, f + 8}, 45};
    c.finishOffset = {0, 7, -14};
    c.finishFieldOfView = 60;
}
} // namespace

std::span<const LevelRecipe> ShippedRecipes() {
    return kRecipes;
}

std::string LevelFileName(const LevelRecipe& recipe) {
    return fmt::format("{:02}.json", recipe.number);
}

lv::LevelDefinition GenerateLevel(const LevelRecipe& recipe) {
    Dice dice(recipe.seed);
    const float d = std::clamp(recipe.difficulty, 0.0f, 1.0f);
    lv::LevelDefinition level;
    level.name = recipe.name;
    lv::RunSettings& run = level.run;
    run.pointer.position = {0, 0, 3};

    // Two heroes, a different pair each level; the first one's gate on either side.
    const auto n = static_cast<std::size_t>(recipe.number);
    const CharacterType first = game::kAllCharacters[n % 7];
    const CharacterType second = game::kAllCharacters[(n % 7 + 1 + n % 5) % 7];
    run.heroes = {{first, {}, 2, {}}, {second, {}, 2, {}}};
    const bool firstRight = dice.Chance(0.5f);
    run.gates = {{first, firstRight, {firstRight ? 4.0f : -4.0f, 0, kGateZ}, {8, 4, 0.5f}, true},
                 {second, !firstRight, {firstRight ? -4.0f : 4.0f, 0, kGateZ}, {8, 4, 0.5f}, true}};

    const float swing = Lerp(3.0f, 8.0f, d); // how far the line moves from one piece to the next
    const float gap = Lerp(15.0f, 12.0f, d); // along the track between two things to steer for
    int slot = 0;
    const auto addPiece = [&](float x, float z) {
        lv::Piece p;
        p.slot = static_cast<BodyParts>(slot++);
        p.position = {x, 1, z};
        p.initialLook = first;
        run.pieces.push_back(p);
    };

    // Before the gate: pieces only, the obstacles are still down.
    float line = 0.0f;
    for (int i = 0; i < kPiecesBeforeGate; ++i) {
        line = std::clamp(line + dice.Uniform(-swing, swing) * 0.6f, -4.0f, 4.0f);
        addPiece(line, 8.0f + 8.0f * static_cast<float>(i));
    }
    run.diamonds = Row({0, 1, 10}, {line, 1, 36}, 8);
    run.coins = Row({-3, 1, 42}, {3, 1, 46}, 4);

    // After it, on bending sections: obstacles and the rest of the pieces in turn, spread
    // evenly, each obstacle leaving a lane the hero can reach from the line before it. Nothing
    // stands just past where a section starts: it is still swinging into line as the hero comes.
    const int pieces = game::kBodyPartCount - kPiecesBeforeGate;
    const int obstacles = 5 + static_cast<int>(std::lround(15.0f * d));
    const int events = pieces + obstacles;
    const int bends = 1 + static_cast<int>(std::lround(3.0f * d));
    std::vector<float> starts{kGateZ + 10.0f};
    line = firstRight ? 4.0f : -4.0f;
    float z = starts.back() + kAfterBend;
    const float reach = gap * 0.7f;
    bool spinners = false, sliders = false;
    for (int j = 0; j < events; ++j, z += gap + dice.Uniform(-0.15f, 0.15f) * gap) {
        if (j > 0 && j * bends / events > (j - 1) * bends / events) {
            starts.push_back(z - gap + kBeforeBend);
            z = starts.back() + kAfterBend;
        }
        const bool obstacle = (j + 1) * obstacles / events > j * obstacles / events;
        if (!obstacle) {
            const float x = std::clamp(line + dice.Uniform(-swing, swing), kLaneMin, kLaneMax);
            addPiece(x, z);
            if (dice.Chance(0.7f))
                for (const Vec3& v : Row({x, 1, z + 2}, {x, 1, z + gap * 0.6f}, 4))
                    run.diamonds.push_back(v);
            line = x;
            continue;
        }
        // Every level has a spinner and a slider, early on; then any kind. The hardest variant
        // the line can still reach; a barrier when none can.
        const int placed = static_cast<int>(run.obstacles.size());
        const int kind = placed >= 1 && !spinners  ? kSpinner
                         : placed >= 2 && !sliders ? kSlider
                                                   : dice.Below(kKinds);
        std::vector<lv::Obstacle> tries = Candidates(dice, z, d, kind);
        for (const lv::Obstacle& o : tries) {
            const auto lane = NearestFree(Free(Blocked(o, firstRight)), line);
            if (!lane || std::abs(*lane - line) > reach) continue;
            run.obstacles.push_back(o);
            spinners = spinners || o.spinner.has_value();
            sliders = sliders || o.slider.has_value();
            if (dice.Chance(0.4f))
                for (const Vec3& v : Row({line, 1, z - gap * 0.35f}, {*lane, 1, z - 2.5f}, 3))
                    run.coins.push_back(v);
            line = *lane;
            break;
        }
    }
    const float finishZ = z + 6.0f;
    starts.push_back(finishZ);

    // The track: a straight start through the gate, then the bends the hero runs through,
    // turning one way and the other.
    run.track.sections.push_back(
        {starts.front(), kRunWidth, 0.0f, std::nullopt, 1.0f, engine::tween::Ease::InOutSine});
    float sign = dice.Chance(0.5f) ? 1.0f : -1.0f;
    for (std::size_t i = 0; i + 1 < starts.size(); ++i, sign = -sign) {
        const float heading = sign * (Lerp(12.0f, 28.0f, d) + dice.Uniform(-3.0f, 3.0f));
        run.track.sections.push_back({starts[i + 1] - starts[i], kRunWidth, std::round(heading),
                                      0.0f, Lerp(1.0f, 0.7f, d), engine::tween::Ease::InOutSine});
    }
    run.track.sections.push_back(
        {kFightLength, 26.0f, 0.0f, std::nullopt, 1.0f, engine::tween::Ease::InOutSine});

    const SkyColors& sky = kSkies[n % kSkies.size()];
    run.sky = {sky.top, sky.horizon, sky.bottom};
    AddBattle(level, finishZ, d, {first, second});
    return level;
}

} // namespace app::levelgen
