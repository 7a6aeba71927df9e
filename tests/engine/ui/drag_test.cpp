// Drag notifications: the element that took the press hears every movement of the held
// pointer, in screen pixels since its previous drag notification, wherever the pointer goes.

#include "ui_fixture.hpp"

namespace uitest {
namespace {

using engine::GameObject;

struct Drags : UiTest {
    GameObject& canvas = MakeCanvas("Main");
    GameObject& touchArea = Box(canvas, "TouchArea", {0, 0, 720, 1280});
    GameObject& panel = Box(canvas, "Panel", {100, 100, 400, 400});
    Probe& touch = Listen(touchArea);
    Probe& panelProbe = Listen(panel);
};

TEST_F(Drags, DeltasAreTheMovementSinceThePreviousDragAndAddUpToTheWholeGesture) {
    Press({10, 10});
    Move({15, 10});
    Move({15, 30});
    Move({15, 30});   // no movement: no notification
    Move({150, 150}); // over the panel: still the touch area's drag
    Release({140, 120});
    EXPECT_EQ(touch.drags, (std::vector<Vec2>{{5, 0}, {0, 20}, {135, 120}, {-10, -30}}));
    Vec2 sum{};
    for (Vec2 d : touch.drags)
        sum += d;
    EXPECT_EQ(sum, Vec2(140, 120) - Vec2(10, 10));
    EXPECT_TRUE(panelProbe.drags.empty());
}

TEST_F(Drags, MovesWithoutAPressDragNothingButMoveThePrimaryPointer) {
    Move({300, 300});
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(ui.pointerPosition(), Vec2(300, 300));
    EXPECT_FALSE(ui.pointerHeld());
    Press({310, 300});
    EXPECT_TRUE(ui.pointerHeld());
    Release({310, 300});
    Move({320, 300});
    EXPECT_EQ(journal, (Journal{"Panel:down", "Panel:up", "Panel:click"}));
}

TEST_F(Drags, ADragGoesToTheNearestDragHandlerAboveThePressTarget) {
    // A handle with an image but no handler of its own, inside the panel.
    Box(panel, "Handle", {10, 10, 50, 50});
    Press({120, 120});
    Move({130, 125});
    Release({130, 125});
    EXPECT_EQ(panelProbe.drags, (std::vector<Vec2>{{10, 5}}));
    EXPECT_EQ(panelProbe.last.pressTarget.Get()->name(), "Handle");
}

TEST_F(Drags, PointersAreIndependent) {
    Press({10, 10}, 0);
    Press({200, 200}, 1);
    Move({20, 10}, 0);
    Move({200, 230}, 1);
    Move({20, 20}, 0);
    Release({200, 230}, 1);
    Release({20, 20}, 0);
    EXPECT_EQ(touch.drags, (std::vector<Vec2>{{10, 0}, {0, 10}}));
    EXPECT_EQ(panelProbe.drags, (std::vector<Vec2>{{0, 30}}));
    // Only pointer 0 is the primary pointer.
    EXPECT_EQ(ui.pointerPosition(), Vec2(20, 20));
}

TEST_F(Drags, DeltasAreScreenPixelsWhateverTheCanvasScale) {
    ui.SetScreenSize({1440, 2560}); // the canvas now has two pixels a unit
    Press({10, 10});
    Move({30, 50});
    Release({30, 50});
    EXPECT_EQ(touch.drags, (std::vector<Vec2>{{20, 40}}));
}

} // namespace
} // namespace uitest
