// Rect layout: anchors, pivot, size, anchored position, scale and rotation give the screen
// rectangle, and the canvas scales its reference resolution to the screen.

#include "engine/core/log.hpp"
#include "ui_fixture.hpp"

#include <cmath>

namespace uitest {
namespace {

using engine::GameObject;

// Rectangles are given as left, bottom, width and height in pixels, with y growing upwards: the
// top bar starts at y 1180.
struct Placement {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, size, position;
    ui::Rect expected; // on the 720 x 1280 canvas
};

// UiTest already brings the gtest base class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Layout : public UiTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(Layout, AnchorsPivotAndSizeGiveTheScreenRectangle) {
    const Placement& p = GetParam();
    auto& o = MakeCanvas("Main").AddChild("E");
    // A RectTransform is enough to be laid out; the element has no graphic.
    auto& rect = o.AddComponent<ui::RectTransform>();
    rect.SetAnchors(p.anchorMin, p.anchorMax);
    rect.SetPivot(p.pivot);
    rect.SetSizeDelta(p.size);
    rect.SetAnchoredPosition(p.position);
    EXPECT_EQ(rect.ScreenRect(), p.expected);
}

// The size is the anchor span of the parent plus the size delta, and the pivot point sits at the
// anchor point plus the position. StretchedWithAMargin: 720 - 20 = 700 wide and 1280 - 40 = 1240
// tall, centred on (360, 640), so the corner is (10, 20). PinnedToTheTopRight: 720 - 10 - 100 =
// 610 and 1280 - 10 - 100 = 1170. PivotOffCentre hangs its top left corner on the centre, so the
// bottom is 640 - 100 = 540.
INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    ::testing::Values(
        Placement{
            "Centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0}, {310, 615, 100, 50}},
        Placement{"FromTheBottomLeftCorner",
                  {0, 0},
                  {0, 0},
                  {0, 0},
                  {30, 40},
                  {10, 20},
                  {10, 20, 30, 40}},
        Placement{"StretchedWithAMargin",
                  {0, 0},
                  {1, 1},
                  {.5f, .5f},
                  {-20, -40},
                  {0, 0},
                  {10, 20, 700, 1240}},
        Placement{"PinnedToTheTopRight",
                  {1, 1},
                  {1, 1},
                  {1, 1},
                  {100, 100},
                  {-10, -10},
                  {610, 1170, 100, 100}},
        Placement{"ATopBar", {0, 1}, {1, 1}, {.5f, 1}, {0, 100}, {0, 0}, {0, 1180, 720, 100}},
        Placement{"PivotOffCentre",
                  {.5f, .5f},
                  {.5f, .5f},
                  {0, 1},
                  {100, 100},
                  {0, 0},
                  {360, 540, 100, 100}}),
    [](const ::testing::TestParamInfo<Placement>& info) { return info.param.name; });

// A match of 0 follows the width and 1 the height; factor is the expected number of pixels a unit.
struct Screens {
    const char* name;
    ui::ScaleMode mode;
    float match;
    Vec2 screen;
    float factor;
};

class CanvasScale : public UiTest, public ::testing::WithParamInterface<Screens> {};

TEST_P(CanvasScale, TheReferenceResolutionIsScaledToTheScreen) {
    const Screens& s = GetParam();
    auto& canvasObject = MakeCanvas("Main");
    auto& canvas = *canvasObject.GetComponent<ui::Canvas>();
    canvas.SetScaleMode(s.mode);
    canvas.SetMatchWidthOrHeight(s.match);
    // Set in every case, though only ConstantPixelSize uses it: the other modes must give their
    // own factor and not 3.
    canvas.SetConstantScaleFactor(3.0f);
    ui.SetScreenSize(s.screen);
    EXPECT_NEAR(canvas.ScaleFactorFor(s.screen), s.factor, 1e-5f);
    // The canvas covers the screen, and a corner-pinned element stays in its corner at the
    // scaled size.
    const auto root = ui.GeometryOf(canvasObject);
    // The canvas object has geometry of its own, taken from the screen and not from any size set
    // on it.
    ASSERT_TRUE(root);
    EXPECT_NEAR(root->ScreenRect().width, s.screen.x, 1e-3f);
    EXPECT_NEAR(root->ScreenRect().height, s.screen.y, 1e-3f);
    auto& corner = canvasObject.AddChild("Corner").AddComponent<ui::RectTransform>();
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({100, 50});
    const ui::Rect r = corner.ScreenRect();
    // Anchors and pivot at (1, 1) with no offset put the element's top right corner on the
    // screen's, whatever the factor. At factor 1.5 its width of 100 becomes 150 pixels.
    EXPECT_NEAR(r.Right(), s.screen.x, 1e-3f);
    EXPECT_NEAR(r.Top(), s.screen.y, 1e-3f);
    EXPECT_NEAR(r.width, 100 * s.factor, 1e-3f);
}

// The ratios are screen over reference, 720 x 1280. For 1080 x 1280 they are 1.5 and 1, and the
// match picks one. BlendedHalfWay has 2 and 0.5, whose logarithms cancel out to give 1, where a
// plain average would give 1.25. Expand takes the smaller ratio: 1.5 rather than about 1.97 for
// the tall phone, and about 0.84 rather than 2.67 for the wide window.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasScale,
    ::testing::Values(
        Screens{"Reference", ui::ScaleMode::ScaleWithScreenSize, 0, {720, 1280}, 1},
        Screens{"DoubleMatchingWidth", ui::ScaleMode::ScaleWithScreenSize, 0, {1440, 2560}, 2},
        Screens{"WiderMatchingWidth", ui::ScaleMode::ScaleWithScreenSize, 0, {1080, 1280}, 1.5f},
        Screens{"WiderMatchingHeight", ui::ScaleMode::ScaleWithScreenSize, 1, {1080, 1280}, 1},
        // Twice as wide, half as tall: the log blend at 0.5 keeps the scale 1.
        Screens{"BlendedHalfWay", ui::ScaleMode::ScaleWithScreenSize, 0.5f, {1440, 640}, 1},
        Screens{"ConstantPixelSize", ui::ScaleMode::ConstantPixelSize, 0, {1000, 500}, 3},
        // Expand fits the whole reference: a tall phone by its width, a wide window by its
        // height.
        Screens{"ExpandTallPhone", ui::ScaleMode::Expand, 0, {1080, 2520}, 1.5f},
        Screens{"ExpandWideWindow", ui::ScaleMode::Expand, 0, {1920, 1080}, 1080.0f / 1280.0f},
        Screens{"ExpandReference", ui::ScaleMode::Expand, 1, {720, 1280}, 1}),
    [](const ::testing::TestParamInfo<Screens>& info) { return info.param.name; });

struct Transforms : UiTest {
    // Declared first because the parent box is built inside it.
    GameObject& canvas = MakeCanvas("Main");
    GameObject& parent = Box(canvas, "Parent", {100, 200, 300, 400});
};

TEST_F(Transforms, ChildrenLayOutInTheirParentsRectangleAndFollowIt) {
    auto& child = Box(parent, "Child", {10, 20, 30, 40});
    EXPECT_EQ(child.GetComponent<ui::RectTransform>()->ScreenRect(), (ui::Rect{110, 220, 30, 40}));
    // Only the parent is moved, and the child's next answer already reflects it, without a step in
    // between.
    parent.GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, 0});
    EXPECT_EQ(child.GetComponent<ui::RectTransform>()->ScreenRect(), (ui::Rect{10, 20, 30, 40}));
}

TEST_F(Transforms, TheAnchoredPositionIsTheTransformsLocalPosition) {
    auto& rect = *parent.GetComponent<ui::RectTransform>();
    parent.transform().SetLocalPosition({5, 6, 7});
    // Both names reach one stored value, x and y only. The z of 7 belongs to the transform and
    // survives setting the anchored position below.
    EXPECT_EQ(rect.anchoredPosition(), Vec2(5, 6));
    rect.SetAnchoredPosition({-125, 9});
    EXPECT_EQ(parent.transform().localPosition(), engine::Vec3(-125, 9, 7));
}

TEST_F(Transforms, ScaleGrowsAboutThePivotAndIsInherited) {
    auto& rect = *parent.GetComponent<ui::RectTransform>();
    rect.SetPivot({0.5f, 0.5f});
    // Moving the pivot from the corner to the middle would shift the box, so the position changes
    // too: 100 + 150 = 250 and 200 + 200 = 400.
    rect.SetAnchoredPosition({250, 400}); // centre stays at (250, 400)
    parent.transform().SetLocalScale({2, 0.5f, 1});
    // The size becomes 300 * 2 = 600 by 400 * 0.5 = 200. Half of that on each side of the pivot
    // puts the corner at 250 - 300 = -50 and 400 - 100 = 300.
    EXPECT_EQ(rect.ScreenRect(), (ui::Rect{-50, 300, 600, 200}));
    auto& child = Box(parent, "Child", {0, 0, 10, 10});
    // The child's corner is the parent's corner; its size is scaled too.
    EXPECT_EQ(child.GetComponent<ui::RectTransform>()->ScreenRect(), (ui::Rect{-50, 300, 20, 5}));
}

TEST_F(Transforms, RotationTurnsTheElementAboutItsPivotForThePointerToo) {
    auto& bar = Box(canvas, "Bar", {0, 0, 200, 20});
    auto& rect = *bar.GetComponent<ui::RectTransform>();
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({360, 640});
    // Turned upright, the bar covers x 350 to 370 and y 540 to 740; before, it covered x 260 to
    // 460 and y 630 to 650.
    bar.transform().SetLocalEulerAngles({0, 0, 90});
    const auto g = ui.GeometryOf(bar);
    ASSERT_TRUE(g);
    EXPECT_NEAR(g->RotationDegrees(), 90.0f, 1e-3f);
    EXPECT_TRUE(g->ContainsScreenPoint({360, 720}));  // along the turned length
    EXPECT_FALSE(g->ContainsScreenPoint({440, 640})); // where the length was before
    // Parent ends at x 400 and y 600, so neither point touches it: the ray finds Bar or nothing.
    EXPECT_EQ(ui.Raycast({360, 720}), &bar);
    EXPECT_EQ(ui.Raycast({440, 640}), nullptr);
}

TEST_F(Transforms, AnObjectWithoutARectFillsItsParent) {
    auto& holder = parent.AddChild("Holder");
    auto& image = holder.AddChild("Image");
    image.AddComponent<ui::Image>();
    // Neither Holder nor Image is given a RectTransform, so Parent's rectangle passes down through
    // both levels unchanged.
    EXPECT_EQ(ui.GeometryOf(image)->ScreenRect(), (ui::Rect{100, 200, 300, 400}));
}

TEST_F(Transforms, ElementsThatAreNotDrawnHaveNoGeometry) {
    auto& child = Box(parent, "Child", {0, 0, 10, 10});
    parent.SetActive(false);
    EXPECT_FALSE(ui.GeometryOf(child));
    // With no geometry to give, ScreenRect falls back to a default rectangle, so a caller that
    // must tell hidden from empty should ask GeometryOf.
    EXPECT_EQ(child.GetComponent<ui::RectTransform>()->ScreenRect(), ui::Rect{});
    auto& loose = rt.CreateObject("Loose");
    loose.AddComponent<ui::RectTransform>();
    EXPECT_FALSE(ui.GeometryOf(loose)) << "not under any canvas";
    // The canvas is disabled before the parent is active again, so the last check rests on the
    // canvas alone.
    canvas.GetComponent<ui::Canvas>()->SetEnabled(false);
    parent.SetActive(true);
    EXPECT_FALSE(ui.GeometryOf(child));
}

TEST_F(Transforms, BadSettingsAreRefusedWithAMessageAndChangeNothing) {
    // Capturing starts before the first bad call, since the messages are counted below.
    engine::log::Capture log;
    auto& c = *canvas.GetComponent<ui::Canvas>();
    auto& image = *parent.GetComponent<ui::Image>();
    auto& text = parent.AddChild("Label").AddComponent<ui::Text>("x", 20.0f);
    ui.SetScreenSize({0, 100});
    ui.SetScreenSize({std::nanf(""), 100});
    c.SetReferenceResolution({-1, 100});
    c.SetConstantScaleFactor(0);
    c.SetMatchWidthOrHeight(std::nanf(""));
    image.SetFillAmount(std::nanf(""));
    image.SetFillOrigin(4);
    text.SetFontSize(0.5f);
    // A refused call keeps the value from before it, whether a default or one set earlier, like
    // the font size 20 given at construction.
    EXPECT_EQ(ui.screenSize(), Vec2(720, 1280));
    EXPECT_EQ(c.referenceResolution(), Vec2(720, 1280));
    EXPECT_EQ(c.constantScaleFactor(), 1.0f);
    EXPECT_EQ(c.matchWidthOrHeight(), 0.0f);
    EXPECT_EQ(image.fillAmount(), 1.0f);
    EXPECT_EQ(image.fillOrigin(), 0);
    EXPECT_EQ(text.fontSize(), 20.0f);
    // Eight bad calls give seven messages: two screen sizes, the reference resolution, the
    // constant factor, the fill amount, the fill origin and the font size.
    EXPECT_EQ(log.Lines().size(), 7u); // the NaN match is ignored silently, as a clamp would
    // Out-of-range values that have a natural limit are clamped instead.
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.fillAmount(), 1.0f);
    image.SetFillAmount(-2.0f);
    EXPECT_EQ(image.fillAmount(), 0.0f);
}

} // namespace
} // namespace uitest
