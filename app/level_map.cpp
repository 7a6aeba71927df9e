/*
 * Turns level definitions into top-down pictures by painting flat shapes straight into an image.
 * DrawLevelMap first measures the level, then fixes the scale and the world position of the top
 * left corner, and only then paints, since each shape goes through PixelAt and depends on those
 * values. Shapes are opaque, so paint order decides what stays visible where they overlap.
 * MapLevels runs this for a folder of files and counts the failures.
 */
#include "level_map.hpp"

#include "game/level/LevelCheck.hpp"
#include "game/level/LevelFile.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace app {

namespace {
using engine::Vec3;
namespace colors = map_colors;

constexpr float kMargin = 4.0f;    // world units around everything drawn
constexpr float kWallWidth = 0.4f; // drawn width of a wall line
constexpr float kPieceSize = 1.2f;
constexpr float kDiamondRadius = 0.45f;
constexpr float kHeroRadius = 0.7f;
constexpr float kFinishDepth = 0.6f;
constexpr int kMostPixels = 4096; // along either side, however long the level

// Paints shapes given in world units into the map's image. It keeps a reference, so the map must
// outlive it and have its image and scale set before the first shape.
class Painter {
  public:
    explicit Painter(LevelMap& map) : map_(map) {}

    // A rectangle on the ground, centred on (x, z).
    void Box(float x, float z, float width, float depth, engine::Color c) {
        // Rows grow downwards as z falls, so the far left corner (z plus half the depth) gives the
        // smallest row and column.
        const glm::ivec2 a = map_.PixelAt(x - width / 2.0f, z + depth / 2.0f);
        const glm::ivec2 b = map_.PixelAt(x + width / 2.0f, z - depth / 2.0f);
        // Both end pixels are painted, and the loop bounds are cut to the image, so a shape partly
        // or wholly outside it writes nothing out of range.
        for (int row = std::max(a.y, 0); row <= std::min(b.y, map_.image.height - 1); ++row)
            for (int col = std::max(a.x, 0); col <= std::min(b.x, map_.image.width - 1); ++col)
                map_.image.Set(col, row, c);
    }
    void Disc(float x, float z, float radius, engine::Color c) {
        const glm::ivec2 centre = map_.PixelAt(x, z);
        // At least one pixel of radius keeps small discs visible on a shrunken map. At 8 pixels
        // per unit a diamond's 0.45 gives 3.6, rounded to 4.
        const int r = std::max(1, static_cast<int>(std::lround(radius * map_.pixelsPerUnit)));
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int col = centre.x + dx, row = centre.y + dy;
                if (dx * dx + dy * dy > r * r || col < 0 || row < 0 || col >= map_.image.width ||
                    row >= map_.image.height)
                    continue;
                map_.image.Set(col, row, c);
            }
    }
    void Line(Vec3 from, Vec3 to, float width, engine::Color c) {
        const float length = glm::length(glm::vec2(to.x - from.x, to.z - from.z));
        // About one disc per pixel of length leaves no gaps. The minimum of one step also keeps
        // the division below valid when both ends coincide.
        const int steps = std::max(1, static_cast<int>(length * map_.pixelsPerUnit));
        for (int i = 0; i <= steps; ++i) {
            const Vec3 p = from + (to - from) * (static_cast<float>(i) / steps);
            Disc(p.x, p.z, width / 2.0f, c);
        }
    }

  private:
    LevelMap& map_;
};
} // namespace

// With minX at -12 and 8 pixels per unit, x = 0 falls on column 96. Flooring rather than
// truncating keeps points just left of or above the picture at -1, so they are not drawn on its
// edge.
glm::ivec2 LevelMap::PixelAt(float x, float z) const {
    return {static_cast<int>(std::floor((x - minX) * pixelsPerUnit)),
            static_cast<int>(std::floor((maxZ - z) * pixelsPerUnit))};
}

LevelMap DrawLevelMap(const game::level::LevelDefinition& level) {
    const auto& run = level.run;
    const auto& battle = level.battle;

    // Everything drawn, so the picture holds it all.
    float minX = 0.0f, maxX = 0.0f, maxZ = level.TrackLength();
    // Widens the bounds by a point and its half extents. Only the far z is tracked: the near edge
    // stays at z = 0 less the margin.
    const auto include = [&](Vec3 p, float halfWidth = 0.0f, float halfDepth = 0.0f) {
        minX = std::min(minX, p.x - halfWidth);
        maxX = std::max(maxX, p.x + halfWidth);
        maxZ = std::max(maxZ, p.z + halfDepth);
    };
    for (const auto& s : run.track.sections)
        include({0, 0, 0}, s.width / 2.0f);
    for (const auto& z : battle.zones)
        include(z.position, z.size.x / 2.0f, z.size.z / 2.0f);
    for (const auto& o : run.obstacles)
        include(o.slider ? o.slider->end : o.position, o.size.x / 2.0f, o.size.z / 2.0f);
    include(battle.enemy.placement.position, 1.0f, 1.0f);
    include(battle.finish.position, battle.finish.size.x / 2.0f);

    LevelMap map;
    const float width = maxX - minX + 2.0f * kMargin;
    const float depth = maxZ + 2.0f * kMargin;
    // Long levels shrink to fit the pixel limit, while short ones keep the default scale. A depth
    // of 1008 units gives 4096 / 1008, about 4.06 pixels per unit instead of 8.
    map.pixelsPerUnit =
        std::min(map.pixelsPerUnit, static_cast<float>(kMostPixels) / std::max(width, depth));
    map.minX = minX - kMargin;
    map.maxZ = maxZ + kMargin;
    map.image = engine::render::Image(static_cast<int>(std::ceil(width * map.pixelsPerUnit)),
                                      static_cast<int>(std::ceil(depth * map.pixelsPerUnit)),
                                      colors::kBackground);
    Painter paint(map);

    // Running z where the next section begins. Sections of 60 and 40 units are centred at 30 and
    // 80.
    float start = 0.0f;
    for (const auto& s : run.track.sections) {
        paint.Box(0.0f, start + s.length / 2.0f, s.width, s.length, run.track.groundColor);
        // Each wall is centred on the section's edge, so half its width covers the ground: on a
        // track 16 wide it spans 7.8 to 8.2.
        if (run.track.walls)
            for (const float side : {-1.0f, 1.0f})
                paint.Box(side * s.width / 2.0f, start + s.length / 2.0f, kWallWidth, s.length,
                          run.track.wallColor);
        start += s.length;
    }
    for (const auto& z : battle.zones) {
        // Darker the higher the multiplier, so the best landing stands out.
        const float shade = std::clamp(1.0f - 0.08f * static_cast<float>(z.multiplier), 0.3f, 1.0f);
        // A x5 zone keeps 0.6 of the colour and x8 keeps 0.36; from x9 up the shade stays at 0.3,
        // so those zones look alike.
        engine::Color c = colors::kZone;
        c.r *= shade;
        c.g *= shade;
        c.b *= shade;
        paint.Box(z.position.x, z.position.z, z.size.x, z.size.z, c);
    }
    paint.Box(battle.finish.position.x, battle.finish.position.z, battle.finish.size.x,
              kFinishDepth, colors::kFinish);
    // Thin gates are drawn at least half a unit deep to stay visible.
    for (const auto& g : run.gates)
        paint.Box(g.position.x, g.position.z, g.size.x, std::max(g.size.z, 0.5f), colors::kGate);
    for (const auto& o : run.obstacles) {
        // The path goes down before the block, which is then painted over its start.
        if (o.slider) paint.Line(o.slider->start, o.slider->end, 0.3f, colors::kSliderPath);
        const Vec3 at = o.slider ? o.slider->start : o.position;
        paint.Box(at.x, at.z, o.size.x, o.size.z, colors::kObstacle);
    }
    for (const Vec3& d : run.diamonds)
        paint.Disc(d.x, d.z, kDiamondRadius, colors::kDiamond);
    for (const auto& p : run.pieces)
        paint.Box(p.position.x, p.position.z, kPieceSize, kPieceSize, colors::kPiece);
    // A level may list no heroes, and front() on an empty list is undefined; otherwise only the
    // first hero's place is marked.
    if (!run.heroes.empty()) {
        const Vec3 h = run.heroes.front().placement.position;
        paint.Disc(h.x, h.z, kHeroRadius, colors::kHero);
    }
    paint.Disc(battle.enemy.placement.position.x, battle.enemy.placement.position.z, 1.0f,
               colors::kEnemy);
    return map;
}

int MapLevels(const std::filesystem::path& levels, const std::filesystem::path& out,
              std::ostream& report) {
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    // The folder itself is tested, because create_directories also returns false when the folder
    // already exists.
    if (!std::filesystem::is_directory(out, ec)) {
        report << fmt::format("{}: cannot make the folder{}\n", out.string(),
                              ec ? ": " + ec.message() : std::string());
        return 1;
    }
    const auto files = game::level::LevelFiles(levels);
    if (files.empty()) {
        report << fmt::format("{}: no level files (NN.json)\n", levels.string());
        return 1;
    }
    int bad = 0;
    for (const auto& file : files) {
        // A file that cannot be read or drawn is reported and counted, and the loop moves on, so
        // one bad level does not stop the rest.
        const auto load = game::level::ReadLevelFile(file, file.string());
        if (!load) {
            report << load.error << '\n';
            ++bad;
            continue;
        }
        // Only the file name is carried over, so 01.json becomes 01.png directly inside the output
        // folder.
        const auto picture = out / file.filename().replace_extension(".png");
        if (!engine::render::SavePng(DrawLevelMap(*load.level).image, picture)) {
            report << fmt::format("{}: cannot write {}\n", file.string(), picture.string());
            ++bad;
            continue;
        }
        report << fmt::format("{}: {}\n", file.string(), picture.string());
    }
    return bad;
}

} // namespace app
