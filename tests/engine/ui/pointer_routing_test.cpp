// Where a press goes: the topmost raycast target under the pointer, by canvas sorting order
// then hierarchy order, with canvas groups, raycast flags and controls deciding on the way.

#include "engine/core/log.hpp"
#include "ui_fixture.hpp"

#include <cmath>
#include <functional>

namespace uitest {
namespace {

using engine::GameObject;

// Main canvas (order 0): a full-screen touch area, a panel with a label, and a button with a
// caption. Overlay canvas (order 1, created later): a cover over the lower half, inactive.
struct RoutingLayout {
    GameObject* main;
    GameObject* touchArea;
    GameObject* panel;
    GameObject* label;
    GameObject* button;
    GameObject* caption;
    GameObject* overlay;
    GameObject* cover;
};

// A null setup leaves the layout as built. The journal must equal expected in full, so an empty
// one means that no probe and no button callback heard the press, not merely that the panel missed
// it.
struct RoutingCase {
    const char* name;
    std::function<void(RoutingLayout&)> setup;
    Vec2 tap;
    Journal expected;
};

class Routing : public UiTest, public ::testing::WithParamInterface<RoutingCase> {
  protected:
    // Creation order is part of the test: among siblings the later one lies on top, so the touch
    // area must come first to end up beneath the panel and the button.
    RoutingLayout Build() {
        RoutingLayout l{};
        l.main = &MakeCanvas("Main", 0);
        l.touchArea = &Box(*l.main, "TouchArea", {0, 0, 720, 1280});
        Listen(*l.touchArea);
        l.panel = &Box(*l.main, "Panel", {100, 100, 400, 400});
        Listen(*l.panel);
        // Placed inside the panel, it covers x 110 to 210 and y 110 to 160 on screen. A tap at
        // {115, 115} therefore lands on both the label and the panel.
        l.label = &Box(*l.panel, "Label", {10, 10, 100, 50}, false);
        l.label->AddComponent<ui::Text>("hello");
        l.button = &Box(*l.main, "Button", {550, 800, 150, 100});
        auto& button = l.button->AddComponent<ui::Button>();
        // The button has no probe, so this callback is its one way into the journal. A press it
        // swallows leaves the journal empty, whereas a press that slipped past it would show up as
        // TouchArea entries.
        button.onClick.Add([this] { journal.push_back("Button:onClick"); });
        l.caption = &Box(*l.button, "Caption", {0, 0, 150, 100}, false);
        // The caption fills the whole button and is made a raycast target, so it is hit first and
        // the tap has to climb to its parent to count as a click.
        l.caption->AddComponent<ui::Text>("Go").SetRaycastTarget(true);
        l.overlay = &MakeCanvas("Overlay", 1);
        // It covers y 0 to 640 and has no probe, so a press it takes vanishes from the journal.
        // Cases that need it switch it on in their setup.
        l.cover = &Box(*l.overlay, "Cover", {0, 0, 720, 640});
        l.cover->SetActive(false);
        return l;
    }
};

TEST_P(Routing, PressGoesToTheTopmostTarget) {
    const RoutingCase& c = GetParam();
    RoutingLayout l = Build();
    // Setup runs after the layout is complete and before the tap; the check is needed because
    // calling an empty std::function throws.
    if (c.setup) c.setup(l);
    Tap(c.tap);
    EXPECT_EQ(journal, c.expected);
}

const Journal kTouch{"TouchArea:down", "TouchArea:up", "TouchArea:click"};
const Journal kPanel{"Panel:down", "Panel:up", "Panel:click"};

// The case names become test names, so they must be unique and made of characters GoogleTest
// accepts. The last two cases pin the panel's border: it spans 100 to 500 on both axes, so {100,
// 500} is its top-left corner and still inside, while {99.5, 500.5} is half a unit out and falls
// to the touch area.
INSTANTIATE_TEST_SUITE_P(
    Cases, Routing,
    ::testing::Values(
        RoutingCase{"EmptySpotReachesTheFullScreenElement", nullptr, {50, 1200}, kTouch},
        RoutingCase{"LaterSiblingIsOnTop", nullptr, {200, 200}, kPanel},
        RoutingCase{"ANonTargetLabelPassesThePressToItsParent", nullptr, {115, 115}, kPanel},
        RoutingCase{
            "RaycastTargetOffLetsThePressThrough",
            [](RoutingLayout& l) { l.panel->GetComponent<ui::Image>()->SetRaycastTarget(false); },
            {200, 200},
            kTouch},
        RoutingCase{"InactiveElementIsSkipped",
                    [](RoutingLayout& l) { l.panel->SetActive(false); },
                    {200, 200},
                    kTouch},
        RoutingCase{"DisabledGraphicIsSkipped",
                    [](RoutingLayout& l) { l.panel->GetComponent<ui::Image>()->SetEnabled(false); },
                    {200, 200},
                    kTouch},
        RoutingCase{"ABlockingElementStopsEverythingUnderIt",
                    [](RoutingLayout& l) { l.cover->SetActive(true); },
                    {200, 200},
                    {}},
        RoutingCase{"AGroupThatDoesNotBlockLetsThePressThrough",
                    [](RoutingLayout& l) {
                        l.cover->SetActive(true);
                        // The cover stays active and on the higher canvas; with its group not
                        // blocking, the search goes on to the main canvas and finds the panel.
                        l.cover->AddComponent<ui::CanvasGroup>().SetBlocksRaycasts(false);
                    },
                    {200, 200},
                    kPanel},
        RoutingCase{"AGroupThatDoesNotBlockCoversItsWholeBranch",
                    [](RoutingLayout& l) {
                        // The group sits on the panel but the tap is over its label, so both drop
                        // out and the touch area, outside the group, answers.
                        l.panel->AddComponent<ui::CanvasGroup>().SetBlocksRaycasts(false);
                    },
                    {115, 115},
                    kTouch},
        RoutingCase{"AnInvisibleGroupStillBlocks",
                    [](RoutingLayout& l) {
                        l.cover->SetActive(true);
                        // Transparency alone doesn't open a way through: with alpha 0 the cover
                        // still takes the press.
                        l.cover->AddComponent<ui::CanvasGroup>().SetAlpha(0.0f);
                    },
                    {200, 200},
                    {}},
        RoutingCase{"LowerSortingOrderIsUnderneath",
                    [](RoutingLayout& l) {
                        l.cover->SetActive(true);
                        // At -1 the overlay falls below the main canvas at 0, although it was
                        // created later, so the order number outweighs creation order.
                        l.overlay->GetComponent<ui::Canvas>()->SetSortingOrder(-1);
                    },
                    {200, 200},
                    kPanel},
        RoutingCase{"EqualSortingOrderPutsTheLaterCanvasOnTop",
                    [](RoutingLayout& l) {
                        l.cover->SetActive(true);
                        // Both canvases are now at 0 and creation order decides. The overlay was
                        // made second, so its cover wins.
                        l.overlay->GetComponent<ui::Canvas>()->SetSortingOrder(0);
                    },
                    {200, 200},
                    {}},
        RoutingCase{"ANestedCanvasWithItsOwnOrderRisesAboveTheOverlay",
                    [](RoutingLayout& l) {
                        l.cover->SetActive(true);
                        auto& nested = l.panel->AddComponent<ui::Canvas>();
                        // The nested canvas gets its own place in the sorting: 2 beats the
                        // overlay's 1, which beats the main canvas's 0, so the panel is reached
                        // above the active cover.
                        nested.SetOverrideSorting(true);
                        nested.SetSortingOrder(2);
                    },
                    {200, 200},
                    kPanel},
        RoutingCase{"ADisabledCanvasTakesNothing",
                    [](RoutingLayout& l) { l.main->GetComponent<ui::Canvas>()->SetEnabled(false); },
                    {200, 200},
                    {}},
        RoutingCase{"ACaptionPassesItsTapToTheButton", nullptr, {600, 850}, {"Button:onClick"}},
        RoutingCase{
            "ANonInteractableButtonSwallowsThePress",
            [](RoutingLayout& l) { l.button->GetComponent<ui::Button>()->SetInteractable(false); },
            {600, 850},
            {}},
        RoutingCase{"AGroupThatIsNotInteractableDisablesTheButton",
                    [](RoutingLayout& l) {
                        // The group takes away the button's use but not its place as a target: the
                        // press stops there and doesn't reach the touch area.
                        l.button->AddComponent<ui::CanvasGroup>().SetInteractable(false);
                    },
                    {600, 850},
                    {}},
        RoutingCase{"EdgesBelongToTheElement", nullptr, {100, 500}, kPanel},
        RoutingCase{"JustOutsideTheEdgeIsNot", nullptr, {99.5f, 500.5f}, kTouch}),
    [](const ::testing::TestParamInfo<RoutingCase>& info) { return info.param.name; });

// ------------------------------------------------------------------------ press, release, click

struct Clicks : UiTest {
    // These references are initialised in declaration order, after the UiTest base has built the
    // runtime and the journal. Parents must stay above their children, and the objects above the
    // components added to them; moving the button above the touch area would also change which one
    // is on top.
    GameObject& canvas = MakeCanvas("Main");
    GameObject& touchArea = Box(canvas, "TouchArea", {0, 0, 720, 1280});
    GameObject& panel = Box(canvas, "Panel", {100, 100, 400, 400});
    GameObject& buttonObject = Box(canvas, "Button", {550, 800, 150, 100});
    ui::Button& button = buttonObject.AddComponent<ui::Button>();
    Probe& touchProbe = Listen(touchArea);
    Probe& panelProbe = Listen(panel);
    int clicks = 0;

    Clicks() {
        button.onClick.Add([this] { ++clicks; });
    }
};

TEST_F(Clicks, AReleaseAwayFromThePressedElementReleasesItWithoutAClick) {
    Press({200, 200});
    // The pointer is now off the panel, yet the drag goes to the panel, because the element that
    // took the press keeps the pointer until release.
    Move({50, 50});
    Release({50, 50});
    EXPECT_EQ(journal, (Journal{"Panel:down", "Panel:drag", "Panel:up"}));
}

TEST_F(Clicks, AButtonClicksOnlyWhenPressAndReleaseAreBothOnIt) {
    // Three gestures: pressed on and released off, pressed off and released on, then both on with
    // a trip outside between. The last one counts, so leaving the button in mid-press doesn't
    // cancel the click.
    Press({600, 850});
    Release({50, 50});
    EXPECT_EQ(clicks, 0);
    Press({50, 50});
    Release({600, 850});
    EXPECT_EQ(clicks, 0);
    Press({600, 850});
    Move({50, 50});
    Move({610, 860}); // back over it before the release
    Release({610, 860});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Clicks, AButtonMadeUnusableWhileHeldDoesNotClick) {
    Press({600, 850});
    // Being usable at the press isn't enough; the state at release decides too. The tap further
    // down shows that the button works again once restored.
    button.SetInteractable(false);
    Release({600, 850});
    EXPECT_EQ(clicks, 0);
    button.SetInteractable(true);
    Tap({600, 850});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Clicks, ElementsCoveringTheButtonAfterThePressStopTheClick) {
    Press({600, 850});
    // It spans x 500 to 720 and y 700 to 1000, around the whole button, and as the newest sibling
    // it lies on top. The release at the same point thus finds another element than the press did.
    Box(canvas, "Popup", {500, 700, 220, 300});
    Release({600, 850});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Clicks, EventDataDescribesThePress) {
    Press({150, 120}, 0);
    EXPECT_EQ(panelProbe.last.pointerId, 0);
    EXPECT_EQ(panelProbe.last.pressPosition, Vec2(150, 120));
    EXPECT_EQ(panelProbe.last.pressTarget.Get(), &panel);
    // The release happens over the touch area but is reported to the panel. So pressTarget stays
    // the panel, while currentTarget names what lies under the pointer at that moment.
    Release({20, 30}, 0);
    EXPECT_EQ(panelProbe.last.position, Vec2(20, 30));
    EXPECT_EQ(panelProbe.last.pressTarget.Get(), &panel);
    EXPECT_EQ(panelProbe.last.currentTarget.Get(), &touchArea);
}

TEST_F(Clicks, QueuedEventsWaitForTheInputStepAndKeepTheirOrder) {
    // Queuing alone notifies nobody; the single Step that follows handles both events, down before
    // up.
    ui.QueuePointer({engine::PointerEvent::Phase::Down, 0, {200, 200}});
    ui.QueuePointer({engine::PointerEvent::Phase::Up, 0, {200, 200}});
    EXPECT_TRUE(journal.empty());
    rt.Step();
    EXPECT_EQ(journal, (Journal{"Panel:down", "Panel:up", "Panel:click"}));
}

TEST_F(Clicks, ALostReleaseIsEndedByTheNextPress) {
    Press({200, 200});
    // The second press arrives while the first is still held. The panel is first dragged to the
    // new point and released there, without a click since that point is outside it, and then the
    // touch area's own press begins.
    Press({50, 50});
    Release({50, 50});
    EXPECT_EQ(journal, (Journal{"Panel:down", "Panel:drag", "Panel:up", "TouchArea:down",
                                "TouchArea:up", "TouchArea:click"}));
}

TEST_F(Clicks, AReleaseWithoutAPressAndNonFinitePositionsDoNothing) {
    engine::log::Capture log;
    Release({200, 200});
    // A position that isn't finite is dropped with a log message before it can start a press,
    // which is why the pointer must not count as held afterwards.
    Press({std::nanf(""), 10.0f});
    Move({INFINITY, 0.0f});
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(ui.pointerHeld());
    EXPECT_TRUE(log.Contains("non-finite"));
}

TEST_F(Clicks, APressTargetDestroyedWhileHeldHearsNothingMore) {
    Press({200, 200});
    // From here on the panel and panelProbe references must not be used. The journal belongs to
    // the fixture, so it can still be read.
    rt.Destroy(panel);
    rt.Step();
    Move({210, 210});
    Release({210, 210});
    EXPECT_EQ(journal, (Journal{"Panel:down"}));
    // With the panel gone, the same spot belongs to the touch area, and the earlier hold doesn't
    // get in the way of a new press.
    Tap({200, 200});
    EXPECT_EQ(journal.back(), "TouchArea:click");
}

TEST_F(UiTest, ThePointerCoverTakesEveryPointerWhileItIsUp) {
    auto& main = MakeCanvas("Main", 0);
    Listen(Box(main, "TouchArea", {0, 0, 720, 1280}));
    bool up = true;
    std::vector<engine::PointerEvent::Phase> taken;
    // Returning true keeps the event from the interface, false lets it through. The callback
    // captures locals by reference, so no pointer may be sent once this test body has ended.
    ui.SetPointerCover({[&](const engine::PointerEvent& e) {
                            if (up) taken.push_back(e.phase);
                            return up;
                        },
                        nullptr});
    Tap({360, 640});                                                 // queued, as the platform does
    ui.Dispatch({engine::PointerEvent::Phase::Down, 0, {360, 640}}); // routed at once
    ui.Dispatch({engine::PointerEvent::Phase::Up, 0, {360, 640}});
    EXPECT_TRUE(journal.empty());
    // Two phases from the queued tap and two dispatched directly: both routes pass through the
    // cover.
    EXPECT_EQ(taken.size(), 4u);
    EXPECT_FALSE(ui.pointerHeld());

    // The callback stays installed and now declines, so the next tap is routed as usual.
    up = false;
    Tap({360, 640});
    EXPECT_EQ(journal, (Journal{"TouchArea:down", "TouchArea:up", "TouchArea:click"}));
}

} // namespace
} // namespace uitest
