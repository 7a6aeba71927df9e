// The walk the renderer draws from: visible graphics in draw order with their screen
// rectangles, final colours and drawable data.

#include "engine/core/log.hpp"
#include "ui_fixture.hpp"

#include <optional>

namespace uitest {
namespace {

using engine::Color;
using engine::GameObject;

// Both helpers read the same walk by its two entrances: Order takes names from the ForEachDrawItem
// callback, Find searches the items CollectDrawItems hands back. Elements are told apart by object
// name alone.
struct DrawWalk : UiTest {
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        ui.ForEachDrawItem(
            [&](const ui::DrawItem& item) { names.push_back(item.graphic->gameObject().name()); });
        return names;
    }
    // The first match wins and is returned as a copy, so a looked-up name should be unique among
    // the drawn elements. An empty result means the walk left the element out.
    std::optional<ui::DrawItem> Find(const std::string& name) const {
        for (const auto& item : ui.CollectDrawItems())
            if (item.graphic->gameObject().name() == name) return item;
        return std::nullopt;
    }
};

TEST_F(DrawWalk, CanvasesDrawBySortingOrderAndTheirTreesInHierarchyOrder) {
    auto& hud = MakeCanvas("Hud", 1);
    auto& x = Box(hud, "X", {0, 0, 10, 10});
    Box(x, "X1", {0, 0, 5, 5});
    Box(hud, "Y", {0, 0, 10, 10});
    auto& coins = MakeCanvas("Coins", 0);
    Box(coins, "Z", {0, 0, 10, 10});
    // Coins was made last but has the lower order, so Z comes first. Inside Hud a parent precedes
    // its child, and the child X1 precedes X's next sibling Y.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Z", "X", "X1", "Y"}));
    coins.GetComponent<ui::Canvas>()->SetSortingOrder(2);
    EXPECT_EQ(Order(), (std::vector<std::string>{"X", "X1", "Y", "Z"}));
    coins.GetComponent<ui::Canvas>()->SetSortingOrder(1); // a tie: the earlier canvas first
    EXPECT_EQ(Order(), (std::vector<std::string>{"X", "X1", "Y", "Z"}));
    // Moving an element moves its tree into the new place in the order.
    x.SetParent(&coins.child(0), false);
    // X now hangs under Z and brings X1 along, so both follow Z.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Y", "Z", "X", "X1"}));
}

TEST_F(DrawWalk, ANestedCanvasWithItsOwnOrderDrawsAsALayerOfItsOwn) {
    auto& hud = MakeCanvas("Hud", 0);
    auto& panel = Box(hud, "Panel", {0, 0, 100, 100});
    Box(panel, "Inside", {0, 0, 10, 10});
    Box(hud, "After", {0, 0, 10, 10});
    Box(MakeCanvas("Top", 1), "Top", {0, 0, 10, 10});
    auto& nested = panel.AddComponent<ui::Canvas>();
    // Adding the canvas alone changes nothing: without the override, Panel and Inside keep their
    // place in Hud's tree.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Panel", "Inside", "After", "Top"}));
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(5);
    // Orders are now 0 for After, 1 for Top and 5 for the nested layer. Panel's own image moves
    // into that layer together with its child.
    EXPECT_EQ(Order(), (std::vector<std::string>{"After", "Top", "Panel", "Inside"}));
    EXPECT_EQ(Find("Inside")->sortingOrder, 5);
    // It still lays out inside its parent, not over the whole screen.
    EXPECT_EQ(Find("Inside")->rect, (ui::Rect{0, 0, 10, 10}));
}

TEST_F(DrawWalk, AlphaIsMultipliedDownTheGroupsAndInvisibleGraphicsAreLeftOut) {
    auto& canvas = MakeCanvas("Main");
    auto& panel = Box(canvas, "Panel", {0, 0, 100, 100});
    auto& icon = Box(panel, "Icon", {0, 0, 10, 10});
    icon.GetComponent<ui::Image>()->SetColor({1, 0, 0, 0.8f});
    panel.AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
    icon.AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
    // The image's own alpha is one more factor: 0.8 * 0.5 (icon group) * 0.5 (panel group) = 0.2.
    EXPECT_FLOAT_EQ(Find("Icon")->alpha, 0.2f);
    EXPECT_EQ(Find("Icon")->color, (Color{1, 0, 0, 0.2f}));
    // A group also fades the graphic on its own object, not just the children.
    EXPECT_FLOAT_EQ(Find("Panel")->alpha, 0.5f);
    icon.GetComponent<ui::CanvasGroup>()->SetEnabled(false);
    // A disabled group drops out of the product, leaving 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(Find("Icon")->alpha, 0.4f);
    panel.GetComponent<ui::CanvasGroup>()->SetAlpha(0.0f);
    // Zero in a group hides its whole subtree, Panel's image included, whereas the zero image
    // alpha set further down hides Icon alone.
    EXPECT_TRUE(Order().empty());
    panel.GetComponent<ui::CanvasGroup>()->SetAlpha(1.0f);
    icon.GetComponent<ui::Image>()->SetAlpha(0.0f);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Panel"}));
}

TEST_F(DrawWalk, ItemsCarryWhatTheRendererNeeds) {
    ui.SetScreenSize({1440, 2560}); // two pixels a unit
    auto& canvas = MakeCanvas("Main");
    auto& bar = Box(canvas, "Bar", {100, 100, 200, 20});
    auto& image = *bar.GetComponent<ui::Image>();
    image.SetSprite(ui::Sprite::RoundedRect(8));
    image.SetType(ui::ImageType::Filled);
    image.SetFillMethod(ui::FillMethod::Radial360);
    image.SetFillOrigin(ui::RadialOrigin::Top);
    image.SetFillAmount(0.25f);
    bar.transform().SetLocalEulerAngles({0, 0, 30});
    // With false as the last argument the box gets no image, which leaves room for the Text as the
    // object's one graphic.
    auto& label = Box(canvas, "Label", {0, 0, 300, 50}, false);
    label.AddComponent<ui::Text>("Level 1", 40.0f)
        .SetAlignment(ui::HorizontalAlign::Left, ui::VerticalAlign::Top);

    const auto b = Find("Bar");
    ASSERT_TRUE(b);
    // One of the two pointers is set and the other null, which tells a picture from a text.
    EXPECT_EQ(b->image, &image);
    EXPECT_EQ(b->text, nullptr);
    // At two pixels a unit, 100 becomes 200 and the height 20 becomes 40. The turn of 30 degrees
    // is carried apart in rotationDegrees.
    EXPECT_EQ(b->rect, (ui::Rect{200, 200, 400, 40})); // unrotated, about the pivot (0, 0)
    EXPECT_EQ(b->pivot, Vec2(0, 0));
    EXPECT_NEAR(b->rotationDegrees, 30.0f, 1e-4f);
    EXPECT_EQ(b->image->sprite(), ui::Sprite::RoundedRect(8));
    EXPECT_EQ(b->image->fillOrigin(), 2);
    const auto t = Find("Label");
    ASSERT_TRUE(t);
    ASSERT_NE(t->text, nullptr);
    EXPECT_EQ(t->text->text(), "Level 1");
    EXPECT_FLOAT_EQ(t->pixelScale, 2.0f); // font size 40 units draws 80 pixels tall
    EXPECT_EQ(t->color, Color::Black());
}

TEST_F(DrawWalk, OneGraphicAnObjectAndDestroyedOnesAreGone) {
    // The capture has to exist before the second graphic is added, or the message would not be in
    // it.
    engine::log::Capture log;
    auto& canvas = MakeCanvas("Main");
    auto& box = Box(canvas, "Box", {0, 0, 10, 10});
    auto& second = box.AddComponent<ui::Text>("ignored");
    EXPECT_TRUE(log.Contains("already has a graphic"));
    EXPECT_EQ(Order(), (std::vector<std::string>{"Box"}));
    EXPECT_EQ(Find("Box")->graphic, box.GetComponent<ui::Image>());
    rt.Destroy(second);
    rt.Destroy(*box.GetComponent<ui::Image>());
    // Both components are destroyed before this step and the checks come after it. The object
    // itself survives with its graphic place free, so the next Text is drawn.
    rt.Step();
    EXPECT_TRUE(Order().empty());
    box.AddComponent<ui::Text>("now drawn");
    EXPECT_EQ(Order(), (std::vector<std::string>{"Box"}));
    rt.Destroy(canvas);
    rt.Step();
    EXPECT_TRUE(Order().empty());
}

TEST(Sprites, KeysTellDifferentPicturesApart) {
    using ui::Sprite;
    // Several entries differ in one parameter only, such as radius 8 and 12 or the gradient
    // direction, so a key must hold the parameters as well as the kind.
    const std::vector<Sprite> sprites{
        Sprite::Plain(),
        Sprite::RoundedRect(8),
        Sprite::RoundedRect(12),
        Sprite::Circle(),
        Sprite::Circle(128),
        Sprite::Ring(4),
        Sprite::Gradient(engine::Color::White(), engine::Color::Black(),
                         ui::GradientDirection::Vertical),
        Sprite::Gradient(engine::Color::White(), engine::Color::Black(),
                         ui::GradientDirection::Radial),
        Sprite::Icon("gear"),
        Sprite::Icon("lock"),
        Sprite::FromFile("pictures/hero.png")};
    // Comparing every ordered pair, 11 * 11 = 121, checks that different sprites differ and that a
    // key is the same when asked for twice.
    for (std::size_t i = 0; i < sprites.size(); ++i)
        for (std::size_t j = 0; j < sprites.size(); ++j)
            EXPECT_EQ(sprites[i].Key() == sprites[j].Key(), i == j)
                << sprites[i].Key() << " / " << sprites[j].Key();
}

} // namespace
} // namespace uitest
