#pragma once
// `suitup levels --map DIR`: a top-down picture of each level for its designers, drawn from the
// level definition alone (no window, no scene): the track's sections with their walls, the
// costume pieces, diamonds, gates, obstacles (a slider's whole path), the heroes' start, the
// finish line, the enemy and the multiplier zones. The track is drawn unrolled, as the file
// lays it out (a turn's swing is not shown): the start at the bottom, world x to the right.

#include "engine/core/math.hpp"
#include "engine/render/image.hpp"
#include "game/level/LevelDefinition.hpp"

#include <filesystem>
#include <ostream>

namespace app {

struct LevelMap {
    engine::render::Image image;
    float pixelsPerUnit = 8.0f;
    float minX = 0.0f; // world x at the left edge
    float maxZ = 0.0f; // world z at the top edge

    // The pixel (column, row from the top) a world point on the ground falls on.
    glm::ivec2 PixelAt(float x, float z) const;
};

// The level's colours, for the picture's readers and its tests.
namespace map_colors {
inline constexpr engine::Color kPiece = engine::Color::Rgb(255, 200, 0);
inline constexpr engine::Color kDiamond = engine::Color::Rgb(0, 230, 255);
inline constexpr engine::Color kGate = engine::Color::Rgb(170, 60, 220);
inline constexpr engine::Color kObstacle = engine::Color::Rgb(230, 40, 40);
inline constexpr engine::Color kSliderPath = engine::Color::Rgb(120, 20, 20);
inline constexpr engine::Color kFinish = engine::Color::Rgb(255, 255, 255);
inline constexpr engine::Color kHero = engine::Color::Rgb(40, 90, 255);
inline constexpr engine::Color kEnemy = engine::Color::Rgb(90, 0, 0);
inline constexpr engine::Color kZone = engine::Color::Rgb(60, 190, 80);
inline constexpr engine::Color kBackground = engine::Color::Rgb(40, 40, 48);
} // namespace map_colors

LevelMap DrawLevelMap(const game::level::LevelDefinition& level);

// Writes DIR/NN.png for every level file NN.json of `levels`, one line each (the file read and
// the picture written, or what is wrong); the number of files that failed (a missing or empty
// folder, or a folder that cannot be made, counts as one).
int MapLevels(const std::filesystem::path& levels, const std::filesystem::path& out,
              std::ostream& report);

} // namespace app
