// Buttons: the state tint they put on their graphic, and the scripted click by object name.

#include "ui_fixture.hpp"

#include <functional>

namespace uitest {
namespace {

using engine::Color;
using engine::GameObject;

// A restart button in the top-right corner over a full-screen touch area.
struct ButtonScene : UiWorld {
    // Members are built in this order, and the later ones use the earlier: the boxes need the
    // canvas, and the button and image live on buttonObject. The button's box comes after the
    // touch area, which it lies over.
    GameObject& canvas = MakeCanvas("Main");
    GameObject& touchArea = Box(canvas, "TouchArea", {0, 0, 720, 1280});
    GameObject& buttonObject = Box(canvas, "restartButton", {500, 1100, 200, 100});
    ui::Button& button = buttonObject.AddComponent<ui::Button>();
    ui::Image& image = *buttonObject.GetComponent<ui::Image>();
    int clicks = 0;

    ButtonScene() {
        // Pointer events that get through to the area beneath the button show up in the journal.
        Listen(touchArea);
        // Not plain white, so a tint that replaced the colour instead of multiplying it would be
        // noticed.
        image.SetColor({1.0f, 0.5f, 1.0f, 1.0f});
        button.onClick.Add([this] { ++clicks; });
    }

    // Reads the colour from the draw list, where the tint is applied, and not from the image,
    // which keeps its own. An image that is not drawn gives the clear colour.
    Color DrawnColor() const {
        for (const auto& item : ui.CollectDrawItems())
            if (item.graphic == &image) return item.color;
        return Color::Clear();
    }
};

struct Controls : ::testing::Test, ButtonScene {};

TEST_F(Controls, TheTintFollowsTheButtonsState) {
    const ui::ColorBlock tints = button.colors();
    const Color base = image.color();
    EXPECT_EQ(DrawnColor(), base * tints.normal);
    // The button spans 500 to 700 across and 1100 to 1200 down, so this is its centre.
    Press({600, 1150});
    EXPECT_EQ(DrawnColor(), base * tints.pressed);
    Move({100, 100}); // held, but the finger left the button
    EXPECT_EQ(DrawnColor(), base * tints.normal);
    // Coming back while still held shows the pressed tint again, without a new press.
    Move({650, 1120});
    EXPECT_EQ(DrawnColor(), base * tints.pressed);
    Release({650, 1120});
    EXPECT_EQ(DrawnColor(), base * tints.normal);
    button.SetInteractable(false);
    EXPECT_EQ(DrawnColor(), base * tints.disabled);
    button.SetInteractable(true);
    auto& group = canvas.AddComponent<ui::CanvasGroup>();
    // The group sits on the canvas, above the button, and switches off what is below it, although
    // the button itself is interactable again.
    group.SetInteractable(false);
    EXPECT_EQ(DrawnColor(), base * tints.disabled);
    group.SetEnabled(false); // a disabled group says nothing
    EXPECT_EQ(DrawnColor(), base * tints.normal);
    // The colour itself is never touched, so tweens of it and the tint do not fight.
    EXPECT_EQ(image.color(), base);
}

TEST_F(Controls, ATargetGraphicElsewhereIsTintedInstead) {
    auto& iconObject = Box(buttonObject, "Icon", {0, 0, 50, 50});
    auto& icon = *iconObject.GetComponent<ui::Image>();
    button.SetTargetGraphic(&icon);
    button.SetInteractable(false);
    EXPECT_EQ(DrawnColor(), image.color()) << "the old target is no longer tinted";
    // Guards the loop: if the icon were missing from the draw list, the colour check would never
    // run and the test would pass.
    bool drawn = false;
    for (const auto& item : ui.CollectDrawItems()) {
        if (item.graphic != &icon) continue;
        drawn = true;
        // The icon's own colour was not set, and the tint alone is expected here.
        EXPECT_EQ(item.color, button.colors().disabled);
    }
    EXPECT_TRUE(drawn);
}

struct ClickCase {
    const char* name;
    std::function<void(ButtonScene&)> setup;
    bool clicked;
    const char* message; // part of the reason when not clicked
};

// Each case gets a scene of its own as a member, so that the setup functions can take it as an
// argument and spoil it freely.
class ClickByName : public ::testing::TestWithParam<ClickCase> {
  protected:
    ButtonScene f;
};

TEST_P(ClickByName, ClicksOnlyAUsableVisibleUncoveredButton) {
    const ClickCase& c = GetParam();
    // The plain case has no setup, and calling an empty function would throw.
    if (c.setup) c.setup(f);
    // What the interface offers as clickable is what a click by name clicks.
    if (c.name[0] != '?') {
        EXPECT_EQ(f.ui.ClickableButtons(), c.clicked ? std::vector<std::string>{"restartButton"}
                                                     : std::vector<std::string>{});
    }
    // A name starting with '?' marks the case that asks for a button that does not exist. The real
    // button is still usable there, so the check of the offered names is left out for it.
    const ui::ClickResult result = f.ui.ClickButton(c.name[0] == '?' ? "nothing" : "restartButton");
    EXPECT_EQ(result.clicked, c.clicked) << result.message;
    EXPECT_EQ(f.clicks, c.clicked ? 1 : 0);
    if (!c.clicked) {
        EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
    }
    // A scripted click never reaches what is under the button, and leaves no press behind.
    EXPECT_TRUE(f.journal.empty());
    EXPECT_FALSE(f.ui.pointerHeld());
}

// Each case spoils one condition and names the reason expected. In the last one the button's image
// no longer takes the pointer, so the touch area beneath it is what is found at the centre.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClickByName,
    ::testing::Values(
        ClickCase{"Usable", nullptr, true, ""},
        ClickCase{"ThroughACaptionOnTop",
                  [](ButtonScene& f) {
                      // The caption fills the button and takes the pointer, so it is what lies at
                      // the centre. As a child of the button it must not count as covering it.
                      f.Box(f.buttonObject, "Caption", {0, 0, 200, 100}, false)
                          .AddComponent<ui::Text>("Restart")
                          .SetRaycastTarget(true);
                  },
                  true, ""},
        ClickCase{"?Unknown", nullptr, false, "no active button named 'nothing'"},
        ClickCase{"Inactive", [](ButtonScene& f) { f.buttonObject.SetActive(false); }, false,
                  "no active button"},
        ClickCase{"NotInteractable", [](ButtonScene& f) { f.button.SetInteractable(false); }, false,
                  "not interactable"},
        ClickCase{
            "InAGroupThatIsNotInteractable",
            [](ButtonScene& f) { f.canvas.AddComponent<ui::CanvasGroup>().SetInteractable(false); },
            false, "not interactable"},
        ClickCase{"FadedOut",
                  [](ButtonScene& f) { f.canvas.AddComponent<ui::CanvasGroup>().SetAlpha(0.0f); },
                  false, "invisible"},
        ClickCase{"CoveredByABlackScreen",
                  [](ButtonScene& f) {
                      // The box lies on a second canvas and fills the screen, so the button's
                      // centre is hidden by an object outside its own canvas.
                      f.Box(f.MakeCanvas("Cover", 5), "blackImage", {0, 0, 720, 1280});
                  },
                  false, "covered at its centre by 'blackImage'"},
        ClickCase{"UnderThePointerCover",
                  [](ButtonScene& f) {
                      // The first function says that the cover takes the pointer wherever it is;
                      // the second gives the name that appears in the message.
                      f.ui.SetPointerCover({[](const engine::PointerEvent&) { return true; },
                                            [](Vec2) { return std::string("the ad"); }});
                  },
                  false, "covered at its centre by the ad"},
        ClickCase{"NotUnderACanvas", [](ButtonScene& f) { f.buttonObject.SetParent(nullptr); },
                  false, "not under an active canvas"},
        ClickCase{"NoGraphicToTakeThePointer",
                  [](ButtonScene& f) { f.image.SetRaycastTarget(false); }, false,
                  "covered at its centre by 'TouchArea'"}),
    [](const ::testing::TestParamInfo<ClickCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so the leading
        // '?' is skipped.
        return std::string(info.param.name[0] == '?' ? info.param.name + 1 : info.param.name);
    });

// For click sounds and the like: every click, by pointer or by name, is announced once its
// button's own handlers have run; a press of a button that is not usable is no click.
TEST_F(Controls, EveryClickIsAnnouncedAfterTheButtonsOwnHandlers) {
    std::vector<std::string> log;
    button.onClick.Add([&] { log.push_back("handled"); });
    ui.buttonClicked.Add(
        [&](const ui::Button& b) { log.push_back("announced " + b.gameObject().name()); });
    Press({600, 1150});
    Release({600, 1150});
    EXPECT_TRUE(ui.ClickButton("restartButton").clicked);
    button.SetInteractable(false);
    EXPECT_FALSE(button.Press());
    // Two pairs for two clicks, one by pointer and one by name. The refused press adds nothing to
    // the log.
    EXPECT_EQ(log, (std::vector<std::string>{"handled", "announced restartButton", "handled",
                                             "announced restartButton"}));
}

TEST_F(Controls, OfSeveralButtonsWithTheNameTheUsableOneIsClicked) {
    // The first button with the name is now unusable, so the search has to go on past it instead
    // of reporting why it failed.
    button.SetInteractable(false);
    auto& other = Box(canvas, "restartButton", {0, 0, 100, 100});
    int otherClicks = 0;
    other.AddComponent<ui::Button>().onClick.Add([&] { ++otherClicks; });
    EXPECT_TRUE(ui.ClickButton("restartButton").clicked);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(Controls, APathNamesOneOfSeveralButtonsWithTheName) {
    auto& panel = Box(canvas, "Panel", {0, 0, 300, 300}, false);
    auto& other = Box(panel, "restartButton", {0, 0, 100, 100});
    int otherClicks = 0;
    other.AddComponent<ui::Button>().onClick.Add([&] { ++otherClicks; });
    // Each button is offered under the shortest name that clicks that very one.
    EXPECT_EQ(ui.ClickableButtons(),
              (std::vector<std::string>{"restartButton", "Panel/restartButton"}));
    EXPECT_TRUE(ui.ClickButton("Panel/restartButton").clicked);
    // A path may start at the canvas or further down, as in the line before; both reach the button
    // in the panel.
    EXPECT_TRUE(ui.ClickButton(canvas.name() + "/Panel/restartButton").clicked);
    EXPECT_EQ(otherClicks, 2);
    EXPECT_EQ(clicks, 0);
    // The full path to the first button must not match the one in the panel, which has the same
    // last name but another parent.
    EXPECT_TRUE(ui.ClickButton(canvas.name() + "/restartButton").clicked);
    EXPECT_EQ(clicks, 1);
    const auto wrong = ui.ClickButton("Elsewhere/restartButton");
    EXPECT_FALSE(wrong.clicked);
    // The message quotes the whole path that was asked for, not just its last part.
    EXPECT_EQ(wrong.message, "no active button named 'Elsewhere/restartButton'");
}

TEST_F(Controls, ACopiedButtonWorksOnItsOwnWithoutTheOriginalsHandlers) {
    auto& copy = rt.Instantiate(buttonObject, &canvas);
    copy.SetName("copy");
    copy.GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, 0});
    auto* copied = copy.GetComponent<ui::Button>();
    ASSERT_NE(copied, nullptr);
    // The copy must tint its own image. If it still pointed at the original's, switching the copy
    // off below would put the disabled tint on the original.
    EXPECT_EQ(copied->targetGraphic(), copy.GetComponent<ui::Image>());
    EXPECT_TRUE(ui.ClickButton("copy").clicked);
    // The counting handler was added to the original at run time and is not carried over, so
    // clicking the copy counts nothing.
    EXPECT_EQ(clicks, 0);
    copied->SetInteractable(false);
    EXPECT_EQ(DrawnColor(), image.color() * button.colors().normal)
        << "the original keeps its tint";
}

} // namespace
} // namespace uitest
