// The canvas before it reaches the GPU: drawing order, fills, slicing, rotation and the atlas.
#include "engine/render/atlas_packer.hpp"
#include "engine/render/builtin_glyph_source.hpp"
#include "engine/render/canvas_geometry.hpp"
#include "engine/render/ui_atlas.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <numbers>

namespace engine::render {
namespace {

// The colour stays at QuadItem's default, which tests expecting vertices rely on being visible: a
// clear quad would add none.
QuadItem Quad(Rect rect, ImageType type = ImageType::Simple) {
    QuadItem q;
    q.rect = rect;
    q.type = type;
    return q;
}

// DrawOrder returns the positions at which items were added, the numbers on the right, with quads
// and texts counted together. The two items at -1 come first as 1 and 4, then 3 at order 0, then 0
// and 2 at order 2, so equal orders keep their insertion order.
TEST(CanvasDrawList, DrawsBySortingOrderThenByInsertion) {
    CanvasDrawList list;
    list.Add(2, Quad({0, 0, 1, 1}));  // 0
    list.Add(-1, Quad({0, 0, 1, 1})); // 1
    list.Add(2, TextItem{});          // 2
    list.Add(0, Quad({0, 0, 1, 1}));  // 3
    list.Add(-1, Quad({0, 0, 1, 1})); // 4
    EXPECT_EQ(list.DrawOrder(), (std::vector<std::size_t>{1, 4, 3, 0, 2}));
}

// The expected crop holds the low x, low y, high x and high y edges as fractions of the rectangle.
// Origin 0 keeps the strip at the low end and origin 1 the strip at the high end: a quarter from
// origin 1 starts at 1 - 0.25 = 0.75.
struct CropCase {
    FillMethod method;
    int origin;
    float amount;
    Vec4 expected;
};

class FillCropTest : public testing::TestWithParam<CropCase> {};

TEST_P(FillCropTest, KeepsTheFilledStrip) {
    QuadItem q = Quad({0, 0, 10, 10}, ImageType::Filled);
    q.fill = {GetParam().method, GetParam().amount, GetParam().origin, true};
    EXPECT_EQ(FillCrop(q), GetParam().expected);
}

// Amounts are limited to 0..1 before the crop is made: 7 keeps the whole rectangle, while -1
// leaves a strip of no height. A radial fill keeps the full rectangle here.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillCropTest,
    testing::Values(CropCase{FillMethod::Horizontal, 0, 0.25f, {0, 0, 0.25f, 1}},
                    CropCase{FillMethod::Horizontal, 1, 0.25f, {0.75f, 0, 1, 1}},
                    CropCase{FillMethod::Vertical, 0, 0.5f, {0, 0, 1, 0.5f}},
                    CropCase{FillMethod::Vertical, 1, 0.5f, {0, 0.5f, 1, 1}},
                    CropCase{FillMethod::Horizontal, 0, 7.0f, {0, 0, 1, 1}},  // clamped
                    CropCase{FillMethod::Vertical, 0, -1.0f, {0, 0, 1, 0}},   // clamped
                    CropCase{FillMethod::Radial360, 0, 0.3f, {0, 0, 1, 1}})); // shader's job

// The origin names the side where the sweep starts: 0 bottom, 1 right, 2 top, 3 left. The amount
// is a fraction of a full turn, and the point a fraction of the rectangle with y up.
struct RadialCase {
    int origin;
    bool clockwise;
    float amount;
    Vec2 point;
    bool shows;
};

class RadialFillTest : public testing::TestWithParam<RadialCase> {};

TEST_P(RadialFillTest, ShowsTheSweptSector) {
    const RadialCase& c = GetParam();
    EXPECT_EQ(
        RadialFillShows(c.point, Fill{FillMethod::Radial360, c.amount, c.origin, c.clockwise}),
        c.shows);
}

// Points: right of centre (0.9, 0.5), left (0.1, 0.5), top (0.5, 0.9), bottom (0.5, 0.1).
INSTANTIATE_TEST_SUITE_P(
    Cases, RadialFillTest,
    testing::Values(
        RadialCase{2, true, 0.3f, {0.9f, 0.5f}, true}, // from the top, clockwise: right first
        RadialCase{2, true, 0.3f, {0.1f, 0.5f}, false},
        RadialCase{2, false, 0.3f, {0.1f, 0.5f}, true}, // counter-clockwise: left first
        RadialCase{0, true, 0.3f, {0.1f, 0.5f}, true},  // from the bottom, clockwise: left first
        RadialCase{1, true, 0.3f, {0.5f, 0.1f}, true},  // from the right, clockwise: bottom
        RadialCase{3, true, 0.3f, {0.5f, 0.9f}, true},  // from the left, clockwise: top
        RadialCase{3, true, 0.2f, {0.9f, 0.5f}, false},
        RadialCase{2, true, 1.0f, {0.1f, 0.51f}, true},
        RadialCase{2, true, 0.0f, {0.9f, 0.5f}, false}));

TEST(CanvasGeometry, RotationTurnsCornersAboutThePivot) {
    UiAtlas atlas(64);
    QuadItem q = Quad({0, 0, 10, 20});
    // Positive angles turn counter-clockwise with y up, so a quarter turn takes (x, y) to (-y, x).
    // With the pivot on the rectangle's corner at the origin, no offset has to be added.
    q.rotationDegrees = 90;
    q.pivot = {0, 0};
    CanvasGeometry g;
    AppendQuad(g, q, *atlas.Sprite(Sprite::Plain()), atlas.Size());
    // Two triangles of three vertices each, with no shared indices. Vertices 1 and 2 are the lower
    // right and upper right corners before turning, an order the checks below depend on.
    ASSERT_EQ(g.vertices.size(), 6u);
    // (10, 0) turns to (0, 10); (10, 20) to (-20, 10).
    EXPECT_NEAR(g.vertices[1].position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(g.vertices[1].position.y, 10.0f, 1e-4f);
    EXPECT_NEAR(g.vertices[2].position.x, -20.0f, 1e-4f);
    EXPECT_NEAR(g.vertices[2].position.y, 10.0f, 1e-4f);
}

TEST(CanvasGeometry, SlicedImageKeepsItsBordersAtPixelSize) {
    UiAtlas atlas(256);
    QuadItem q = Quad({0, 0, 200, 100}, ImageType::Sliced);
    q.sprite = Sprite::RoundedRect(16, 64);
    CanvasGeometry g;
    AppendQuad(g, q, *atlas.Sprite(q.sprite), atlas.Size());
    // Three columns by three rows of pieces, each piece two triangles.
    ASSERT_EQ(g.vertices.size(), 9u * 6u);
    // The first piece is the bottom-left corner: 16 x 16 pixels.
    EXPECT_EQ(g.vertices[0].position, (Vec2{0, 0}));
    EXPECT_EQ(g.vertices[2].position, (Vec2{16, 16}));
    // A rectangle smaller than both borders shrinks them evenly instead of folding over.
    q.rect = {0, 0, 20, 100};
    // Assigning an empty geometry inside the call clears g before the new pieces are appended.
    // Without it, vertex 2 would still belong to the first, wider rectangle.
    AppendQuad(g = {}, q, *atlas.Sprite(q.sprite), atlas.Size());
    // Both borders need 16 + 16 = 32 pixels and only 20 are there, so each shrinks to 16 * 20 / 32
    // = 10.
    EXPECT_EQ(g.vertices[2].position.x, 10.0f);
}

// Two separate reasons to skip a quad: a fully transparent colour, and a rectangle with no width.
TEST(CanvasGeometry, InvisibleQuadsAddNothing) {
    UiAtlas atlas(64);
    CanvasGeometry g;
    QuadItem clear = Quad({0, 0, 10, 10});
    clear.color = Color::Clear();
    AppendQuad(g, clear, *atlas.Sprite(Sprite::Plain()), atlas.Size());
    AppendQuad(g, Quad({0, 0, 0, 10}), *atlas.Sprite(Sprite::Plain()), atlas.Size());
    EXPECT_TRUE(g.vertices.empty());
}

TEST(CanvasGeometry, ClipRectTravelsWithEveryVertex) {
    UiAtlas atlas(64);
    QuadItem q = Quad({0, 0, 10, 10});
    // The rectangle is given as x, y, width and height, but the vertices carry its edges: 1 + 3 =
    // 4 on the right and 2 + 4 = 6 at the top.
    q.clip = Rect{1, 2, 3, 4};
    CanvasGeometry g;
    AppendQuad(g, q, *atlas.Sprite(Sprite::Plain()), atlas.Size());
    for (const UiVertex& v : g.vertices)
        EXPECT_EQ(v.clip, (Vec4{1, 2, 4, 6}));
}

// Only pieces whose pixels need testing go to the masked program: a clip rectangle that cuts
// them or a radial fill; a clip rectangle they lie inside changes nothing.
TEST(CanvasGeometry, RunsSeparatePlainPiecesFromMaskedOnesInDrawingOrder) {
    UiAtlas atlas(64);
    const AtlasSprite& plain = *atlas.Sprite(Sprite::Plain());
    QuadItem inside = Quad({10, 10, 10, 10});
    inside.clip = Rect{0, 0, 100, 100};
    QuadItem cut = Quad({10, 10, 10, 10});
    // The quad spans x from 10 to 20 and the clip ends at 15, so its right half has to be tested
    // pixel by pixel.
    cut.clip = Rect{0, 0, 15, 100};
    QuadItem radial = Quad({0, 0, 10, 10}, ImageType::Filled);
    radial.fill = {FillMethod::Radial360, 0.5f, 0, true};
    QuadItem turned = inside;
    turned.rotationDegrees = 45; // its corners now reach outside the clip's left edge
    // Unturned, the quad's left edge at 10 would lie inside this clip's 8. The piece is masked
    // only if the turned corners are compared rather than the rectangle.
    turned.clip = Rect{8, 0, 100, 100};
    CanvasGeometry g;
    for (const QuadItem& q : {Quad({0, 0, 5, 5}), inside, cut, radial, Quad({0, 0, 5, 5}), turned})
        AppendQuad(g, q, plain, atlas.Size());
    ASSERT_EQ(g.runs.size(), 4u);
    // Each quad adds six vertices and neighbours of the same kind join: the first two are plain (0
    // to 12), the cut and radial ones masked (12 to 24), then one plain and one masked. The second
    // plain quad must not join the first run, since that would draw it under the masked pieces.
    const struct {
        std::size_t first, count;
        bool masked;
    } expected[] = {{0, 12, false}, {12, 12, true}, {24, 6, false}, {30, 6, true}};
    for (std::size_t i = 0; i < g.runs.size(); ++i) {
        EXPECT_EQ(g.runs[i].first, expected[i].first) << i;
        EXPECT_EQ(g.runs[i].count, expected[i].count) << i;
        EXPECT_EQ(g.runs[i].masked, expected[i].masked) << i;
    }
}

TEST(AtlasPacker, BoxesNeverOverlapAndKeepTheirPadding) {
    AtlasPacker packer(64, 1);
    std::vector<AtlasRegion> placed;
    // Insert returns nothing once no room is left, which is what ends this loop.
    while (auto r = packer.Insert(10, 7))
        placed.push_back(*r);
    EXPECT_EQ(placed.size(), 5u * 7u); // 12 x 9 boxes with padding: 5 a row, 7 rows
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const AtlasRegion& a = placed[i];
        EXPECT_GE(a.x, 1);
        EXPECT_LE(a.x + a.width, 63);
        EXPECT_LE(a.y + a.height, 63);
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const AtlasRegion& b = placed[j];
            // Every box has one pixel of padding on each side, so two neighbours are at least two
            // pixels apart along x or y. One axis is enough.
            const bool apart = a.x + a.width + 2 <= b.x || b.x + b.width + 2 <= a.x ||
                               a.y + a.height + 2 <= b.y || b.y + b.height + 2 <= a.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    // A box wider than the atlas and a box without width are both refused, leaving the packer
    // usable.
    EXPECT_FALSE(packer.Insert(100, 1));
    EXPECT_FALSE(packer.Insert(0, 5));
    packer.Clear();
    // 62 plus a pixel of padding on each side is exactly 64, so this fits only if Clear gave back
    // the whole area.
    EXPECT_TRUE(packer.Insert(62, 62));
}

// Rows keep the room to their right: after a growth the first rows fill up to the new width,
// and a short box goes to the row nearest its height rather than opening a new one.
TEST(AtlasPacker, BoxesFillEarlierRowsBeforeOpeningNewOnes) {
    AtlasPacker packer(64, 0);
    EXPECT_EQ(packer.Insert(60, 30), (AtlasRegion{0, 0, 60, 30}));
    EXPECT_EQ(packer.Insert(60, 10), (AtlasRegion{0, 30, 60, 10}));
    // The rows take 30 + 10 of the 64 pixels in height, leaving 24, and only 4 pixels are free to
    // the right of each.
    EXPECT_FALSE(packer.Insert(60, 30)) << "full";
    packer.Grow(128);
    EXPECT_EQ(packer.Insert(60, 30), (AtlasRegion{60, 0, 60, 30})) << "beside the first row";
    EXPECT_EQ(packer.Insert(60, 9), (AtlasRegion{60, 30, 60, 9})) << "beside the short one";
    // Both rows now have 8 pixels left on the right, so width does not decide. The row 10 high is
    // nearer to 8 than the one 30 high and gets the box.
    EXPECT_EQ(packer.Insert(8, 8), (AtlasRegion{120, 30, 8, 8}));
    // No row has 100 pixels free, so a new one opens at y = 30 + 10 = 40.
    EXPECT_EQ(packer.Insert(100, 20), (AtlasRegion{0, 40, 100, 20})) << "a new row at last";
}

TEST(UiAtlas, SameSpriteIsPlacedOnceAndFullAtlasSaysSo) {
    UiAtlas atlas(128);
    const AtlasSprite* a = atlas.Sprite(Sprite::Circle(40));
    const AtlasSprite* b = atlas.Sprite(Sprite::Circle(40));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    // Taking the dirty rows also clears them, so a second call without new sprites has nothing to
    // hand over.
    EXPECT_TRUE(atlas.TakeDirtyRows().has_value());
    EXPECT_FALSE(atlas.TakeDirtyRows().has_value()) << "nothing new since";
    int placed = 0;
    // Each size is a different sprite, so every pass needs new room instead of finding an existing
    // picture. The limit of 10 ends the loop even if the atlas never reports being full.
    while (placed < 10 && atlas.Sprite(Sprite::Circle(50 + placed)))
        ++placed;
    EXPECT_EQ(placed, 3) << "a 128 atlas holds the first circle and three more of about 50";
    atlas.Reset();
    EXPECT_NE(atlas.Sprite(Sprite::Circle(60)), nullptr);
}

TEST(UiAtlas, GrowsByDoublingUpToItsLargestAndKeepsWhatItHolds) {
    // The first number is the largest side, the second the side it starts with.
    UiAtlas atlas(256, 64);
    EXPECT_EQ(atlas.Size(), 64);
    const AtlasSprite* first = atlas.Sprite(Sprite::Circle(40));
    ASSERT_NE(first, nullptr);
    // Copied before the atlas grows, so the later check compares against the old place and not an
    // entry with itself.
    const AtlasRegion kept = first->region;
    const Color centre = atlas.Pixels().Get(kept.x + 20, kept.y + 20);
    EXPECT_EQ(atlas.Size(), 64);
    // 40 and 50 pixels fit neither side by side nor one above the other in 64, so the side doubles
    // to 128.
    ASSERT_NE(atlas.Sprite(Sprite::Circle(50)), nullptr);
    EXPECT_EQ(atlas.Size(), 128);
    const auto rows = atlas.TakeDirtyRows();
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(*rows, std::make_pair(0, 128)) << "a grown atlas goes out whole";
    EXPECT_EQ(atlas.Sprite(Sprite::Circle(40))->region, kept);
    EXPECT_EQ(atlas.Pixels().Get(kept.x + 20, kept.y + 20), centre);
    // A picture wider than the atlas is now grows it at once, as far as needed.
    const AtlasSprite* wide = atlas.Sprite(Sprite::Circle(120));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->pictureSize, 120) << "shrunk only against the largest size";
    EXPECT_EQ(atlas.Size(), 256);
    int placed = 0;
    // Twenty pictures of at least 60 x 60 need 72000 pixels and the atlas has 256 x 256 = 65536,
    // so it must fill up before the limit.
    while (placed < 20 && atlas.Sprite(Sprite::Circle(60 + placed)))
        ++placed;
    EXPECT_LT(placed, 20) << "full at its largest";
    EXPECT_EQ(atlas.Size(), 256);
    atlas.Reset();
    EXPECT_EQ(atlas.Size(), 256) << "a reset keeps the size it reached";
    EXPECT_NE(atlas.Sprite(Sprite::Circle(60)), nullptr);
}

// Texture coordinates are fractions of the atlas's side: geometry built while the atlas grew
// must use its final side, or earlier pieces sample the wrong pixels.
TEST(CanvasGeometry, PiecesBuiltBeforeTheAtlasGrewPointAtTheirPictures) {
    UiAtlas atlas(512, 64);
    CanvasDrawList list;
    QuadItem first = Quad({0, 0, 10, 10});
    first.sprite = Sprite::Circle(40);
    list.Add(0, first);
    // None of these fits beside the first circle in 64 pixels, so the atlas has to grow after the
    // first quad's sprite was placed.
    for (int i = 0; i < 6; ++i) {
        QuadItem q = Quad({0, 0, 10, 10});
        q.sprite = Sprite::Circle(60 + i);
        list.Add(0, q);
    }
    CanvasGeometry g;
    BuiltinGlyphSource font;
    ASSERT_TRUE(BuildCanvasGeometry(list, font, atlas, g));
    // Without growth the comparison below would pass and prove nothing.
    ASSERT_GT(atlas.Size(), 64);
    CanvasGeometry expected;
    // Built once the atlas has its final side. The first quad leads the draw order, so its
    // vertices are also the first in g. A coordinate left from the old side would be too large:
    // pixel 32 is 0.5 of 64 but 0.25 of 128.
    AppendQuad(expected, first, *atlas.Sprite(first.sprite), atlas.Size());
    ASSERT_FALSE(expected.vertices.empty());
    for (std::size_t i = 0; i < expected.vertices.size(); ++i) {
        EXPECT_EQ(g.vertices[i].uv.x, expected.vertices[i].uv.x);
        EXPECT_EQ(g.vertices[i].uv.y, expected.vertices[i].uv.y);
    }
}

TEST(CanvasGeometry, OnlyAnOpaquePlainQuadOverTheWholeScreenCoversIt) {
    const Vec2 screen{100, 200};
    const auto cover = [] {
        // Reaches from x = -1 to exactly 100, so a cover may stick out of the screen but must not
        // end short of it.
        QuadItem q = Quad({-1, 0, 101, 200});
        q.color = Color::Black();
        return q;
    };
    // Each case spoils one property of a fresh cover, so a failure points at the one condition
    // that was missed.
    const struct {
        const char* name;
        std::function<void(QuadItem&)> change;
        bool covers;
    } cases[] = {
        {"opaque plain over all", [](QuadItem&) {}, true},
        {"see-through", [](QuadItem& q) { q.color.a = 0.99f; }, false},
        {"short of the top", [](QuadItem& q) { q.rect.height = 199; }, false},
        {"clipped",
         [](QuadItem& q) {
             q.clip = Rect{0, 0, 10, 10};
         },
         false},
        {"turned", [](QuadItem& q) { q.rotationDegrees = 10; }, false},
        {"a picture", [](QuadItem& q) { q.sprite = Sprite::Circle(8); }, false},
        {"filled", [](QuadItem& q) { q.type = ImageType::Filled; }, false},
    };
    for (const auto& c : cases) {
        QuadItem q = cover();
        c.change(q);
        EXPECT_EQ(CoversScreen({0, q}, screen), c.covers) << c.name;
    }
    EXPECT_FALSE(CoversScreen({0, cover()}, {})) << "no screen size, no cover";
    EXPECT_FALSE(CoversScreen({0, TextItem{}}, screen));
}

// A loading cover hides the interface under it: its sprites and glyphs are not even made.
TEST(CanvasGeometry, WhatACoverHidesIsLeftOutAndWhatIsOverItStays) {
    UiAtlas atlas(256);
    BuiltinGlyphSource font;
    CanvasDrawList list;
    QuadItem hidden = Quad({10, 10, 40, 40});
    hidden.sprite = Sprite::Circle(40);
    list.Add(0, hidden);
    QuadItem cover = Quad({0, 0, 100, 200});
    cover.color = Color::Black();
    list.Add(5, cover);
    TextItem over;
    over.text = "Hi";
    over.rect = {0, 0, 100, 40};
    over.color = Color::White();
    list.Add(9, over);
    list.Add(1, hidden); // under the cover by its sorting order, though added after it
    EXPECT_EQ(ScreenCover(list, {100, 200}), Color::Black());
    // One more row of screen than the quad is high, and it no longer counts as a cover.
    EXPECT_EQ(ScreenCover(list, {100, 201}), std::nullopt);
    CanvasGeometry g;
    ASSERT_TRUE(BuildCanvasGeometry(list, font, atlas, g, {100, 200}));
    EXPECT_EQ(g.quads, 1u) << "the cover alone, to be cleared to";
    EXPECT_EQ(g.glyphs, 2u);
    EXPECT_EQ(g.vertices.size(), 2u * 6u) << "the glyphs' pieces, none for the cover";
    // The same geometry is filled again: 3 quads, not 4, shows that the build starts from empty
    // rather than adding to the earlier counts.
    ASSERT_TRUE(BuildCanvasGeometry(list, font, atlas, g));
    EXPECT_EQ(g.quads, 3u) << "without a screen size everything is drawn";
}

TEST(UiAtlas, PlainSpriteIsTheWhiteSquare) {
    UiAtlas atlas(64);
    const AtlasSprite* plain = atlas.Sprite(Sprite::Plain());
    ASSERT_NE(plain, nullptr);
    // Plain quads share the white square the atlas already holds instead of getting a picture of
    // their own.
    EXPECT_EQ(plain->region, atlas.White());
    const AtlasRegion& w = atlas.White();
    EXPECT_EQ(atlas.Pixels().Get(w.x, w.y), Color::White());
}

} // namespace
} // namespace engine::render
