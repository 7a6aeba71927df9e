// The level map: each object drawn where the level file puts it.

#include "game/level/LevelFile.hpp"
#include "level_map.hpp"
#include "tests/support/temp_folder.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace app {
namespace {

// One object of each kind, several of them off the centre line, so that a map mirrored in x or
// shifted along z shows the wrong colour at the tested points. The zone at z = 110 lies past the
// 100 long track, and the map has to make room for it.
constexpr const char* kMapLevel = R"({
  "track": {"sections": [{"length": 100, "width": 16}]},
  "heroes": [{"type": "Korvath"}],
  "pieces": [{"slot": "Head", "position": [3, 1, 40], "initialLook": "Korvath"}],
  "diamonds": [{"from": [-4, 1, 20], "to": [-4, 1, 20], "count": 1}],
  "obstacles": [{"position": [-2, 1, 60], "size": [3, 2, 1]}],
  "finish": {"position": [0, 0, 90], "endPoint": [0, 0, 94],
             "dolly": [[6, 2.5, 88], [-6, 2.5, 94]]},
  "enemy": {"position": [0, 0, 99]},
  "zones": [{"position": [0, 0, 110], "multiplier": 3}]
})";

game::level::LevelDefinition MapLevel() {
    const auto load = game::level::ParseLevel(kMapLevel, "map.json");
    if (!load) throw std::runtime_error(load.error);
    return *load.level;
}

// Compares the pixel at a world position, leaving alpha out. The tolerance of 0.01 is a little
// over two steps of an 8-bit channel (1 / 255 is about 0.004).
bool ColourAt(const LevelMap& map, float x, float z, engine::Color want) {
    const glm::ivec2 p = map.PixelAt(x, z);
    const engine::Color got = map.image.Get(p.x, p.y);
    return std::abs(got.r - want.r) < 0.01f && std::abs(got.g - want.g) < 0.01f &&
           std::abs(got.b - want.b) < 0.01f;
}

TEST(LevelMap, EachObjectIsDrawnAtItsPlaceOnTheTrack) {
    const LevelMap map = DrawLevelMap(MapLevel());
    ASSERT_FALSE(map.image.Empty());
    // The start at the bottom, world x to the right, and the zones past the track's end inside.
    EXPECT_GT(map.PixelAt(0, 0).y, map.PixelAt(0, 100).y);
    EXPECT_LT(map.PixelAt(-1, 0).x, map.PixelAt(1, 0).x);
    // Pixel y grows downwards, so a point too far along the track would get a negative y.
    EXPECT_GE(map.PixelAt(0, 114).y, 0);

    namespace c = map_colors;
    EXPECT_TRUE(ColourAt(map, 3, 40, c::kPiece));
    EXPECT_FALSE(ColourAt(map, -3, 40, c::kPiece)) << "mirrored";
    EXPECT_FALSE(ColourAt(map, 3, 45, c::kPiece));
    EXPECT_TRUE(ColourAt(map, -4, 20, c::kDiamond));
    EXPECT_TRUE(ColourAt(map, -2, 60, c::kObstacle));
    // The box is centred on x = -2 and 3 wide, so it covers -3.5 to -0.5: -3.3 is inside and -4
    // outside.
    EXPECT_TRUE(ColourAt(map, -3.3f, 60, c::kObstacle));
    EXPECT_FALSE(ColourAt(map, -4, 60, c::kObstacle)) << "the obstacle is 3 wide";
    // Five units to the side of the finish position: the finish is drawn across the track, not as
    // a dot.
    EXPECT_TRUE(ColourAt(map, 5, 90, c::kFinish));
    // The hero entry gives no position and is drawn at the start of the track.
    EXPECT_TRUE(ColourAt(map, 0, 0, c::kHero));
}

class LevelMapFiles : public support::TempFolderTest {
  protected:
    LevelMapFiles() : TempFolderTest("level_map") {}
};

TEST_F(LevelMapFiles, MapsEveryFileAndNamesABadOne) {
    const auto levels = folder() / "levels";
    std::filesystem::create_directories(levels);
    support::WriteFile(levels / "01.json", kMapLevel);
    support::WriteFile(levels / "02.json", "{ not json");
    std::ostringstream report;
    // The bad file makes the result 1, yet the good one beside it still gets its map.
    EXPECT_EQ(MapLevels(levels, folder() / "maps", report), 1);
    EXPECT_TRUE(std::filesystem::exists(folder() / "maps" / "01.png")) << report.str();
    EXPECT_FALSE(std::filesystem::exists(folder() / "maps" / "02.png"));
    EXPECT_NE(report.str().find("02.json"), std::string::npos) << report.str();

    const auto drawn = engine::render::LoadPng(folder() / "maps" / "01.png");
    ASSERT_TRUE(drawn);
    const LevelMap map = DrawLevelMap(MapLevel());
    const glm::ivec2 piece = map.PixelAt(3, 40);
    EXPECT_EQ(drawn->width, map.image.width);
    EXPECT_EQ(drawn->Get(piece.x, piece.y).r, map.image.Get(piece.x, piece.y).r);
}

} // namespace
} // namespace app
