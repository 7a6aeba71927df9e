/*
 * Builds the three upgrade cards and connects them to one controller. Card creates a card's
 * objects and returns pointers to the parts that change later; BuildUpgradePanel copies those into
 * the controller's fields, gives it the two pay sprites and ties each button to its action. The
 * texts set here are placeholders until the controller's first refresh.
 */
#include "game/meta/UpgradePanel.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/meta/MetaWidgets.hpp"
#include "game/meta/UpdgradeController.hpp"

#include <string>

namespace game {

namespace {

using namespace meta_ui;
using namespace ui_kit;
using engine::GameObject;

// Carries plain pointers from Card to BuildUpgradePanel; the scene objects own the widgets.
struct CardParts {
    engine::ui::Text *lvl, *lvl1, *sum, *sum1;
    engine::ui::Button* button;
    engine::ui::Image* icon;
};

// One upgrade's card, the `index`th of three: names start with `field` ("Speed"), the title
// and the icon say what it raises.
CardParts Card(GameObject& panel, int index, const std::string& field, const char* title,
               const char* iconName) {
    GameObject& card = panel.AddChild(field + "Card");
    auto& rect = engine::ui::RectOf(card);
    // The anchors give each card a third of the panel's width: index 1 spans 1/3 to 2/3. The size
    // delta below then makes it 14 units narrower than its third, leaving a gap between
    // neighbours.
    rect.SetAnchors({index / 3.0f, 0.0f}, {(index + 1) / 3.0f, 1.0f});
    rect.SetSizeDelta({-14.0f, 0.0f});
    AddImage(card, engine::Sprite::RoundedRect(24.0f, 96), kCard, true)
        .SetType(engine::ui::ImageType::Sliced);

    Caption(Element(card, field + "Title", At({0.5f, 1.0f}, {0.0f, -30.0f}, {210.0f, 40.0f})),
            field + "TitleText", title, 28.0f);
    AddImage(Element(card, field + "Icon", At({0.5f, 1.0f}, {0.0f, -82.0f}, {56.0f, 56.0f})),
             engine::Sprite::Icon(iconName, 96), kText, false);

    CardParts parts{};
    const LabelPair level = ShadowedLabel(
        Element(card, field + "Level", At({0.5f, 1.0f}, {0.0f, -134.0f}, {210.0f, 36.0f})),
        field + "LVL", field + "LVL1", "Level 0", 28.0f);
    parts.lvl = level.label;
    parts.lvl1 = level.shadow;

    // Anchored to the card's bottom edge, while the title, icon and level hang from the top, so a
    // change of panel height alters the space between the level and the button.
    GameObject& button =
        Element(card, field + "Button", At({0.5f, 0.0f}, {0.0f, 52.0f}, {184.0f, 78.0f}));
    parts.button = &AddRoundButton(button, kBuy);
    parts.icon = &AddImage(
        Element(button, field + "BuyTypeImage", At({0.5f, 0.5f}, {-64.0f, 0.0f}, {44.0f, 44.0f})),
        CurrencySprite(), kCurrency, false);
    // The offset is the same constant UpdateUI uses once the free level-up is taken, so the layout
    // built here matches the paid state.
    const LabelPair price =
        ShadowedLabel(Element(button, field + "Price",
                              At({0.5f, 0.5f}, {kPriceBesideIcon, 0.0f}, {140.0f, 64.0f})),
                      field + "Sum", field + "Sum1", "10", 31.0f);
    parts.sum = price.label;
    parts.sum1 = price.shadow;
    return parts;
}

} // namespace

UpdgradeController& BuildUpgradePanel(GameObject& upgradesObj, engine::AdService& ads) {
    const CardParts speed = Card(upgradesObj, 0, "Speed", "SPEED", "arrow");
    const CardParts strength = Card(upgradesObj, 1, "Strength", "STRENGTH", "star");
    const CardParts income = Card(upgradesObj, 2, "Income", "INCOME", "plus");

    // The component exists before its references are filled. UpdateUI and RefreshUpgrade test each
    // widget before using it, so a refresh in between would simply skip them.
    auto& c = upgradesObj.AddComponent<UpdgradeController>(ads);
    c.SpeedLVL = speed.lvl;
    c.SpeedLVL1 = speed.lvl1;
    c.SpeedSum = speed.sum;
    c.SpeedSum1 = speed.sum1;
    c.SpeedButton = speed.button;
    c.SpeedBuyTypeImage = speed.icon;
    c.StrengthLVL = strength.lvl;
    c.StrengthLVL1 = strength.lvl1;
    c.StrengthSum = strength.sum;
    c.StrengthSum1 = strength.sum1;
    c.StrengthButton = strength.button;
    c.StrengthBuyTypeImage = strength.icon;
    c.IncomeLVL = income.lvl;
    c.IncomeLVL1 = income.lvl1;
    c.IncomeSum = income.sum;
    c.IncomeSum1 = income.sum1;
    c.IncomeButton = income.button;
    c.IncomeBuyTypeImage = income.icon;
    // RefreshUpgrade swaps the pay icons between these two sprites, so both must be set even
    // though the cards already start with the currency one.
    c.DiamondSprite = CurrencySprite();
    c.VideoSprite = VideoSprite();
    speed.button->onClick.Add(&c, &UpdgradeController::OnSpeedUpgraade);
    strength.button->onClick.Add(&c, &UpdgradeController::OnStrengthUpgrade);
    income.button->onClick.Add(&c, &UpdgradeController::OnIncomeUpgrade);
    return c;
}

} // namespace game
