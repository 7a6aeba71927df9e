// From the interface's draw items to the canvas draw list.
#include "engine/core/log.hpp"
#include "engine/render_scene/canvas_bridge.hpp"
#include "engine/render_scene/scene_renderer.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

// The interface and the renderer each have their own Sprite type. A case pairs one value of each,
// and the name tells which pair failed, since all of them run in one test.
struct ConvertCase {
    const char* name;
    ui::Sprite in;
    Sprite out;
};

TEST(CanvasBridge, ConvertsEverySpriteShape) {
    const Color a = Color::Rgb(1, 2, 3);
    const Color b = Color::Rgb(4, 5, 6);
    const ConvertCase cases[] = {
        {"plain", ui::Sprite::Plain(), Sprite::Plain()},
        {"rounded", ui::Sprite::RoundedRect(12, 48), Sprite::RoundedRect(12, 48)},
        {"circle", ui::Sprite::Circle(32), Sprite::Circle(32)},
        {"ring", ui::Sprite::Ring(6, 80), Sprite::Ring(6, 80)},
        {"gradient", ui::Sprite::Gradient(a, b, ui::GradientDirection::Radial, 16),
         Sprite::Gradient(a, b, GradientDirection::Radial, 16)},
        {"icon", ui::Sprite::Icon("star", 40), Sprite::Icon("star", 40)},
        {"file", ui::Sprite::FromFile("pictures/hero.png"),
         Sprite::FromFile("assets/pictures/hero.png")},
    };
    // The folder given here is put in front of file sprites only: "pictures/hero.png" becomes
    // "assets/pictures/hero.png", while an icon's name passes through unchanged.
    CanvasBridge bridge("assets");
    for (const ConvertCase& c : cases)
        EXPECT_EQ(bridge.Convert(c.in), c.out) << c.name;
}

TEST(CanvasBridge, UnknownIconIsPlainAndReportedOnce) {
    CanvasBridge bridge;
    // Set up before the first conversion, so that the report it makes is among the captured lines.
    log::Capture capture;
    EXPECT_EQ(bridge.Convert(ui::Sprite::Icon("unicorn")), Sprite::Plain());
    EXPECT_EQ(bridge.Convert(ui::Sprite::Icon("unicorn")), Sprite::Plain());
    // Both conversions go through the same bridge, which has to remember the names it has
    // reported. Otherwise an unknown icon would log a line at every conversion.
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("unicorn"));
}

TEST(CanvasBridge, ImageItemKeepsItsFillColourAndPlacement) {
    // The item below stores the addresses of this image, so it has to outlive the Append call.
    ui::Image image(ui::Sprite::Circle(), Color::White());
    image.SetType(ui::ImageType::Filled);
    image.SetFillMethod(ui::FillMethod::Radial360);
    image.SetFillOrigin(ui::RadialOrigin::Top);
    image.SetFillClockwise(false);
    image.SetFillAmount(0.4f);
    ui::DrawItem item;
    item.graphic = &image;
    item.image = &image;
    item.sortingOrder = 3;
    item.rect = {10, 20, 30, 40};
    item.pivot = {0, 1};
    item.rotationDegrees = 15;
    // The image itself is white, so half-transparent red in the quad can only come from the item.
    item.color = Color::Rgb(255, 0, 0, 128);

    CanvasDrawList list;
    // The bridge is a temporary and is gone after this statement. What the checks read afterwards
    // belongs to the list.
    CanvasBridge().Append(item, list);
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(list.Items()[0].sortingOrder, 3);
    // std::get throws if the list holds another kind of item, which fails the test.
    const auto& quad = std::get<QuadItem>(list.Items()[0].item);
    EXPECT_EQ(quad.rect, (Rect{10, 20, 30, 40}));
    EXPECT_EQ(quad.pivot, (Vec2{0, 1}));
    EXPECT_EQ(quad.rotationDegrees, 15);
    EXPECT_EQ(quad.color, Color::Rgb(255, 0, 0, 128));
    EXPECT_EQ(quad.type, ImageType::Filled);
    // The fill holds method, amount, origin and clockwise flag in that order. The origin is a
    // plain number here, and RadialOrigin::Top arrives as 2.
    EXPECT_EQ(quad.fill, (Fill{FillMethod::Radial360, 0.4f, 2, false}));
    EXPECT_EQ(quad.sprite, Sprite::Circle());
}

TEST(CanvasBridge, TextItemScalesItsFontToScreenPixels) {
    ui::Text label("Level 2", 40);
    label.SetAlignment(ui::HorizontalAlign::Right, ui::VerticalAlign::Top);
    label.SetWrap(true);
    ui::DrawItem item;
    item.graphic = &label;
    item.text = &label;
    item.rect = {0, 0, 100, 50};
    item.color = Color::White();
    // The font size is in the interface's units, and the bridge multiplies it by this scale: 40 *
    // 1.5 = 60 pixels.
    item.pixelScale = 1.5f;
    CanvasDrawList list;
    CanvasBridge().Append(item, list);
    const auto& text = std::get<TextItem>(list.Items()[0].item);
    EXPECT_EQ(text.text, "Level 2");
    EXPECT_EQ(text.fontSize, 60.0f);
    EXPECT_EQ(text.align, HAlign::Right);
    EXPECT_EQ(text.verticalAlign, VAlign::Top);
    EXPECT_TRUE(text.wrap);
}

// A whole canvas through the interface: hierarchy order, group alpha, sorting order.
TEST(CanvasBridge, TheSceneRendererPutsTheInterfaceIntoEachFrame) {
    // Unlike the tests above, this one builds no draw item by hand: the canvases live on scene
    // objects, and the items reach the frame through the scene renderer. There is no camera, and
    // the interface is collected all the same.
    Runtime rt;
    rt.AddSceneToBuild("main", nullptr);
    rt.LoadSceneNow(0);
    rt.Module<ui::Interface>();
    auto& renderer = rt.Module<SceneRenderer>();

    auto& front = rt.CreateObject("front");
    // The canvas to be drawn last is created first, so creation order alone would give the wrong
    // result.
    front.AddComponent<ui::Canvas>().SetSortingOrder(5);
    front.AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
    front.AddChild("badge").AddComponent<ui::RectTransform>();
    front.child(0).AddComponent<ui::Image>(ui::Sprite::Circle(), Color::White());
    auto& back = rt.CreateObject("back");
    back.AddComponent<ui::Canvas>().SetSortingOrder(-1);
    back.AddChild("panel").AddComponent<ui::RectTransform>();
    back.child(0).AddComponent<ui::Image>(ui::Sprite::Plain(), Color::Black());
    // The label is a child of the panel and shares its canvas, so its place in the hierarchy
    // decides that it comes after the panel.
    back.child(0).AddChild("label").AddComponent<ui::RectTransform>();
    back.child(0).child(0).AddComponent<ui::Text>("hi");
    // The interface gets one frame to run before anything is collected.
    rt.Step();

    RenderFrame frame;
    renderer.Collect(frame, 720, 1280);
    // DrawOrder gives indices into Items(), not the items themselves. The expected order is panel,
    // label, badge.
    const auto order = frame.canvas.DrawOrder();
    ASSERT_EQ(order.size(), 3u);
    const auto& first = frame.canvas.Items()[order[0]];
    const auto& last = frame.canvas.Items()[order[2]];
    EXPECT_EQ(std::get<QuadItem>(first.item).color, Color::Black()) << "the back canvas first";
    EXPECT_TRUE(std::holds_alternative<TextItem>(frame.canvas.Items()[order[1]].item))
        << "children over parents";
    EXPECT_EQ(last.sortingOrder, 5);
    // The badge is opaque white, so the group's 0.5 is all that remains in its alpha: 1 * 0.5.
    EXPECT_NEAR(std::get<QuadItem>(last.item).color.a, 0.5f, 1e-6f) << "the group's alpha";
}

} // namespace
} // namespace engine::render
