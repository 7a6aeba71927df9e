// Pictures made in code: where each shape has ink, and the plain fallback for a missing file.
#include "engine/core/log.hpp"
#include "engine/render/sprite_raster.hpp"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

float AlphaAt(const Image& image, int x, int y) {
    return image.Get(x, y).a;
}

TEST(SpriteRaster, RoundedRectangleHasClearCornersAndSolidEdges) {
    const Image image = RasterizeSprite(Sprite::RoundedRect(16, 64));
    ASSERT_EQ(image.width, 64);
    // The corner arc is centred at (16, 16) with radius 16. This pixel's middle is about 21.9 away
    // from there, so it gets no ink at all.
    EXPECT_EQ(AlphaAt(image, 0, 0), 0.0f);
    EXPECT_EQ(AlphaAt(image, 63, 63), 0.0f);
    EXPECT_EQ(AlphaAt(image, 32, 0), 1.0f); // middle of the top edge
    EXPECT_EQ(AlphaAt(image, 0, 32), 1.0f); // middle of the left edge
    EXPECT_EQ(AlphaAt(image, 32, 32), 1.0f);
    const Color c = image.Get(32, 32);
    EXPECT_EQ(c, Color::White()) << "shapes are white, tinted when drawn";
}

TEST(SpriteRaster, CircleAndRingCoverWhatTheirShapesSay) {
    const Image circle = RasterizeSprite(Sprite::Circle(64));
    EXPECT_EQ(AlphaAt(circle, 32, 32), 1.0f);
    // The circle has radius 32 about the picture's middle, and this pixel is nearly 42 away from
    // it.
    EXPECT_EQ(AlphaAt(circle, 2, 2), 0.0f);
    EXPECT_EQ(AlphaAt(circle, 32, 1), 1.0f);
    const Image ring = RasterizeSprite(Sprite::Ring(8, 64));
    EXPECT_EQ(AlphaAt(ring, 32, 32), 0.0f) << "the hole";
    // The ring is 8 wide, so it covers distances from 24 to 32. This pixel is about 28.5 from the
    // middle, well inside the band.
    EXPECT_EQ(AlphaAt(ring, 32, 3), 1.0f);
    EXPECT_EQ(AlphaAt(ring, 2, 2), 0.0f);
}

TEST(SpriteRaster, EdgesAreAntiAliased) {
    const Image circle = RasterizeSprite(Sprite::Circle(64));
    // Counts pixels that are neither empty nor full. A hard-edged circle would have none, while
    // the outline of this one is about 200 pixels long, so 60 is a modest demand.
    int partial = 0;
    for (int x = 0; x < 64; ++x) {
        for (int y = 0; y < 64; ++y) {
            const float a = AlphaAt(circle, x, y);
            partial += a > 0.0f && a < 1.0f ? 1 : 0;
        }
    }
    EXPECT_GT(partial, 60);
}

TEST(SpriteRaster, GradientsRunFromTheirFirstToTheirSecondColour) {
    const Color red = Color::Rgb(255, 0, 0);
    const Color blue = Color::Rgb(0, 0, 255);
    const Image vertical =
        RasterizeSprite(Sprite::Gradient(red, blue, GradientDirection::Vertical, 32));
    // Vertical gradients run upwards but rows are counted from the top, so the first colour is in
    // the last row.
    EXPECT_GT(vertical.Get(16, 31).r, 0.95f); // bottom row
    EXPECT_GT(vertical.Get(16, 0).b, 0.95f);  // top row
    const Image horizontal =
        RasterizeSprite(Sprite::Gradient(red, blue, GradientDirection::Horizontal, 32));
    EXPECT_GT(horizontal.Get(0, 16).r, 0.95f);
    EXPECT_GT(horizontal.Get(31, 16).b, 0.95f);
    const Image radial =
        RasterizeSprite(Sprite::Gradient(red, blue, GradientDirection::Radial, 32));
    // Radial gradients start in the middle. The bound is looser here because with 32 pixels no
    // pixel is centred exactly on the middle.
    EXPECT_GT(radial.Get(16, 16).r, 0.9f);
    EXPECT_GT(radial.Get(0, 0).b, 0.95f);
}

TEST(SpriteRaster, EveryIconHasInkAndClearCorners) {
    // The loop ends at Video, so that has to stay the last kind, with no gaps before it, for every
    // icon to be tested.
    for (int k = 0; k <= static_cast<int>(IconKind::Video); ++k) {
        const Image icon =
            RasterizeSprite(Sprite::Icon(std::string(IconKindName(static_cast<IconKind>(k))), 64));
        float ink = 0.0f;
        // Pixels are four bytes with alpha last, so starting at 3 and stepping by 4 sums the
        // coverage in whole pixels.
        for (std::size_t i = 3; i < icon.rgba.size(); i += 4)
            ink += icon.rgba[i] / 255.0f;
        // Out of 4096 pixels, at least about 205 and at most about 3277 may be inked, which rules
        // out both blank and nearly solid icons.
        EXPECT_GT(ink, 64.0f * 64.0f * 0.05f) << "icon " << k;
        EXPECT_LT(ink, 64.0f * 64.0f * 0.8f) << "icon " << k;
        EXPECT_EQ(AlphaAt(icon, 0, 0), 0.0f) << "icon " << k;
    }
}

TEST(SpriteRaster, EveryIconNameIsKnownAndNamesItsOwnIcon) {
    for (int k = 0; k <= static_cast<int>(IconKind::Video); ++k) {
        const auto icon = static_cast<IconKind>(k);
        // Going to the name and back also fails if two icons share a name, since the name can lead
        // to only one of them.
        EXPECT_EQ(IconKindFromName(IconKindName(icon)), icon);
    }
    EXPECT_FALSE(IconKindFromName("no such icon"));
}

TEST(SpriteRaster, LayersKeepTheirOwnColoursAndLaterOnesCoverEarlierOnes) {
    const Color red = Color::Rgb(255, 0, 0);
    const Color blue = Color::Rgb(0, 0, 255);
    const Image image =
        RasterizeSprite(Sprite::Layered({SpriteLayer::Box({0, 0, 1, 1}, red),
                                         SpriteLayer::Ellipse({0.25f, 0.25f, 0.75f, 0.75f}, blue)},
                                        64));
    ASSERT_EQ(image.width, 64);
    EXPECT_EQ(image.Get(32, 32), blue);
    // The ellipse spans pixels 16 to 48 each way, so the two points near opposite corners still
    // show the box beneath.
    EXPECT_EQ(image.Get(2, 2), red);
    EXPECT_EQ(image.Get(61, 61), red);
}

TEST(SpriteRaster, ALayerFillsOnlyItsRectangleWithYUp) {
    // The bottom-left quarter; picture rows run from the top.
    const Image image = RasterizeSprite(
        Sprite::Layered({SpriteLayer::Box({0, 0, 0.5f, 0.5f}, Color::Black())}, 64));
    // The box covers columns 0 to 31 and, with y pointing up, rows 32 to 63. The other three
    // probes each fall in one of the remaining quarters, so a flipped axis would show.
    EXPECT_EQ(image.Get(8, 56).a, 1.0f);
    EXPECT_EQ(image.Get(56, 8).a, 0.0f);
    EXPECT_EQ(image.Get(8, 8).a, 0.0f);
    EXPECT_EQ(image.Get(56, 56).a, 0.0f);
}

TEST(SpriteRaster, LayersBlendByTheirAlphaAndTurnAboutTheirCentres) {
    const Image blend = RasterizeSprite(
        Sprite::Layered({SpriteLayer::Box({0, 0, 1, 1}, Color::White()),
                         SpriteLayer::Box({0, 0, 1, 1}, Color::Black().WithAlpha(0.5f))},
                        16));
    // Half-transparent black over white gives 0.5 * 0 + 0.5 * 1 = 0.5. Alpha remains 1 because the
    // layer beneath is already opaque.
    EXPECT_NEAR(blend.Get(8, 8).r, 0.5f, 0.01f);
    EXPECT_EQ(blend.Get(8, 8).a, 1.0f);
    // A wide bar turned a quarter turn stands upright.
    const Image bar = RasterizeSprite(
        Sprite::Layered({SpriteLayer::Box({0.1f, 0.45f, 0.9f, 0.55f}, Color::White(), 0, 90)}, 64));
    // The bar is 0.8 by 0.1 about the middle. Upright it covers columns 29 to 35 and rows 6 to 58,
    // so the first point is inside and the second outside; without the turn it would be the other
    // way round.
    EXPECT_EQ(bar.Get(32, 8).a, 1.0f);
    EXPECT_EQ(bar.Get(8, 32).a, 0.0f);
}

TEST(SpriteRaster, IconLayersKeepTheirProportionsAndUnknownOnesDrawNothing) {
    const Image image = RasterizeSprite(
        Sprite::Layered({SpriteLayer::Icon("heart", {0, 0, 1, 0.5f}, Color::Black()),
                         SpriteLayer::Icon("no such icon", {0, 0.5f, 1, 1}, Color::Black())},
                        64));
    EXPECT_EQ(image.Get(32, 48).a, 1.0f) << "the heart's middle, in the bottom half";
    // The rectangle is 64 by 32 pixels, so the icon is fitted as a 32 pixel square in its middle,
    // columns 16 to 48.
    EXPECT_EQ(image.Get(4, 48).a, 0.0f) << "a square icon in a wide rectangle leaves its sides";
    float ink = 0.0f;
    // The unknown icon was given the top half, rows 0 to 31. Stopping at 30 keeps any soft edge of
    // the heart below out of the sum.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 64; ++x)
            ink += image.Get(x, y).a;
    EXPECT_EQ(ink, 0.0f);
}

TEST(SpriteRaster, MissingFileGivesAPlainSpriteAndAWarning) {
    log::Capture capture;
    const Image image = RasterizeSprite(Sprite::FromFile("no/such/picture.png"));
    EXPECT_FALSE(image.Empty());
    // The fallback is white like the built-in shapes, so a tint still works on it, and the warning
    // names the path that failed.
    EXPECT_EQ(image.Get(0, 0), Color::White());
    EXPECT_TRUE(capture.Contains("no/such/picture.png"));
}

TEST(SpriteRaster, OutOfRangeSizesAreClamped) {
    // Sizes are held between 2 and 1024, so neither a negative size nor one of about a million
    // pixels reaches the allocation.
    EXPECT_EQ(RasterizeSprite(Sprite::Circle(-5)).width, 2);
    EXPECT_EQ(RasterizeSprite(Sprite::Circle(1 << 20)).width, 1024);
}

TEST(Sprite, KeysTellDifferentPicturesApart) {
    EXPECT_EQ(Sprite::Circle(64).Key(), Sprite::Circle(64).Key());
    EXPECT_NE(Sprite::Circle(64).Key(), Sprite::Circle(32).Key());
    EXPECT_NE(Sprite::RoundedRect(8).Key(), Sprite::RoundedRect(9).Key());
    EXPECT_NE(Sprite::Icon("star").Key(), Sprite::Icon("heart").Key());
    // The same two colours in the opposite order make a different picture, so the key has to keep
    // their order.
    EXPECT_NE(Sprite::Gradient(Color::White(), Color::Black(), GradientDirection::Vertical).Key(),
              Sprite::Gradient(Color::Black(), Color::White(), GradientDirection::Vertical).Key());
}

TEST(Sprite, LayeredKeysChangeWithAnyLayer) {
    const auto base = SpriteLayer::Ellipse({0, 0, 1, 1}, Color::White());
    // Each variant changes one field of the base layer, so a field left out of the key shows up as
    // a match in the loop below.
    auto moved = base;
    moved.rect.x = 0.1f;
    auto turned = base;
    turned.rotation = 10.0f;
    auto tinted = base;
    tinted.color = Color::Black();
    const std::string key = Sprite::Layered({base}).Key();
    EXPECT_EQ(key, Sprite::Layered({base}).Key());
    for (const auto& other : {moved, turned, tinted})
        EXPECT_NE(key, Sprite::Layered({other}).Key());
    // Drawing an opaque white layer twice looks the same as once, yet the key still counts the
    // layers.
    EXPECT_NE(key, Sprite::Layered({base, base}).Key());
    EXPECT_NE(key, Sprite::Layered({base}, 64).Key());
    EXPECT_EQ(Sprite::Layered({base}), Sprite::Layered({base}));
    EXPECT_NE(Sprite::Layered({base}), Sprite::Layered({moved}));
}

TEST(Sprite, OnlyRoundedRectanglesHaveSlicingBorders) {
    EXPECT_EQ(Sprite::RoundedRect(12).Border(), Vec4{12.0f});
    // A radius of 500 cannot fit in 64 pixels, so the border is held to half the size, 32 on each
    // side.
    EXPECT_EQ(Sprite::RoundedRect(500, 64).Border(), Vec4{32.0f});
    EXPECT_EQ(Sprite::Circle().Border(), Vec4{0.0f});
}

TEST(RoundedRectDistance, IsNegativeInsideZeroOnTheEdgeAndGrowsOutside) {
    // The rectangle reaches 10 and 5 from its centre. With corners of radius 2, the point (10, 5)
    // is (2, 2) from the arc's centre, so it lies 2.83 - 2 = 0.83 outside, although a square
    // corner would end exactly there.
    const Vec2 half{10, 5};
    EXPECT_LT(RoundedRectDistance({0, 0}, half, 2), 0.0f);
    EXPECT_NEAR(RoundedRectDistance({10, 0}, half, 2), 0.0f, 1e-5f);
    EXPECT_NEAR(RoundedRectDistance({13, 0}, half, 2), 3.0f, 1e-5f);
    // The corner is a quarter circle of radius 2 centred at (8, 3).
    EXPECT_NEAR(RoundedRectDistance({10, 5}, half, 2), std::sqrt(8.0f) - 2.0f, 1e-5f);
}

} // namespace
} // namespace engine::render
