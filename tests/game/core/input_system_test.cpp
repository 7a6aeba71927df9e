// Touch input on a full-screen interface element fed by the pointer router: presses, drags,
// releases, swipes, and presses taken by an element above it.

#include "engine/camera/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/InputSystem.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using game::InputSystem;
using Phase = engine::PointerEvent::Phase;
using Dir = InputSystem::SwipeDirection;

// A canvas with the touch area, and what the touch area raised.
struct TouchWorld {
    // Must stay the first member: ui and canvas are bound from it in their initializers, and
    // members are initialised in declaration order.
    engine::Runtime rt;
    engine::ui::Interface& ui = rt.Module<engine::ui::Interface>();
    engine::GameObject& canvas = rt.CreateObject("Canvas");
    InputSystem* input = nullptr;
    std::vector<std::string> heard;
    std::vector<engine::Vec2> drags;

    TouchWorld() {
        canvas.AddComponent<engine::ui::Canvas>();
        auto& area = canvas.AddChild("InputSystem");
        // Filling the whole canvas lets a press at any screen position reach the area unless
        // another element lies above it.
        engine::ui::RectOf(area).Stretch();
        area.AddComponent<engine::ui::Image>(engine::ui::Sprite::Plain(), engine::Color::Clear());
        input = &area.AddComponent<InputSystem>();
        // The handlers keep the address of this object, so a TouchWorld has to stay where it was
        // constructed and must not be copied or moved.
        input->OnTouch.Add([this] { heard.push_back("touch"); });
        input->OnRelease.Add([this] { heard.push_back("release"); });
        // A swipe is noted by the number of its direction. The cases below show the mapping: 0 is
        // up, 1 down, 2 right and 3 left.
        input->OnSwipe.Add(
            [this](Dir d) { heard.push_back("swipe" + std::to_string(static_cast<int>(d))); });
        input->OnDragAction.Add([this](engine::Vec2 d) { drags.push_back(d); });
        rt.Step();
    }

    // Queues one pointer event and runs the frame that delivers it. Events sent this way therefore
    // never share a frame, and their effects can be checked as soon as the call returns.
    void Send(Phase phase, engine::Vec2 at) {
        ui.QueuePointer({phase, 0, at});
        rt.Step();
    }
};

TEST(InputSystem, IsTheInstanceWhileItLives) {
    // The optional lets the test end the world halfway through and look at the instance
    // afterwards.
    std::optional<TouchWorld> w;
    w.emplace();
    EXPECT_EQ(InputSystem::Instance(), w->input);
    w.reset();
    EXPECT_EQ(InputSystem::Instance(), nullptr);
}

class PressAnswer : public ::testing::TestWithParam<bool> {};

TEST_P(PressAnswer, PressRaisesOnTouchOnceWhateverOnInputTouchAnswers) {
    TouchWorld w;
    int asked = 0;
    // This event returns an answer to whoever raises it. The test runs with both answers to show
    // that the handler is asked once per press and that neither answer holds back OnTouch.
    w.input->OnInputTouch.Add([&] {
        ++asked;
        return GetParam();
    });
    w.Send(Phase::Down, {100, 100});
    EXPECT_EQ(w.heard, std::vector<std::string>{"touch"});
    EXPECT_EQ(asked, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, PressAnswer, ::testing::Bool());

// A movement in pixels from press to release, and what must be heard after the touch.
struct SwipeCase {
    const char* name;
    engine::Vec2 move;
    std::vector<std::string> expected; // after the press
};

class Swipes : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(Swipes, ReleaseComparesWithThePress) {
    TouchWorld w;
    const engine::Vec2 start{360, 640};
    w.Send(Phase::Down, start);
    w.Send(Phase::Move, start + GetParam().move);
    // The release comes at the position of the last move, so the swipe is judged over the whole
    // distance from the press.
    w.Send(Phase::Up, start + GetParam().move);
    std::vector<std::string> expected{"touch"};
    expected.insert(expected.end(), GetParam().expected.begin(), GetParam().expected.end());
    EXPECT_EQ(w.heard, expected);
}

// The axis with the larger distance decides: {3, 40} is up although it also drifts right. Equal
// distances on both axes give a release without a swipe. There is no minimum length, so a single
// pixel to the right is already a swipe. The release is heard before the swipe.
INSTANTIATE_TEST_SUITE_P(Moves, Swipes,
                         ::testing::Values(SwipeCase{"NoMovement", {0, 0}, {"release"}},
                                           SwipeCase{"TinyRight", {1, 0}, {"release", "swipe2"}},
                                           SwipeCase{"Left", {-30, 5}, {"release", "swipe3"}},
                                           SwipeCase{"Up", {3, 40}, {"release", "swipe0"}},
                                           SwipeCase{"Down", {0, -40}, {"release", "swipe1"}},
                                           SwipeCase{"PerfectDiagonal", {20, 20}, {"release"}},
                                           SwipeCase{
                                               "PerfectAntiDiagonal", {-20, 20}, {"release"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputSystem, DragCarriesEachMovementInPixelsOnlyWhilePressed) {
    TouchWorld w;
    w.Send(Phase::Move, {100, 100}); // not pressed
    EXPECT_TRUE(w.drags.empty());
    w.Send(Phase::Down, {100, 100});
    w.Send(Phase::Move, {110, 100});
    w.Send(Phase::Move, {150, 90});
    w.Send(Phase::Up, {150, 90});
    w.Send(Phase::Move, {200, 90});
    // Each drag is measured from the previous position and not from the press: from {110, 100} to
    // {150, 90} is {40, -10}. The release at an unchanged position adds no entry, nor do the moves
    // before the press and after the release.
    EXPECT_EQ(w.drags, (std::vector<engine::Vec2>{{10, 0}, {40, -10}}));
}

TEST(InputSystem, PressOnAnElementAboveDoesNotReachIt) {
    TouchWorld w;
    auto& panel = w.canvas.AddChild("Panel"); // a later sibling lies on top
    auto& rect = engine::ui::RectOf(panel);
    rect.SetSizeDelta({200, 200});
    panel.AddComponent<engine::ui::Image>();
    // Gives the panel a frame to become part of the interface before the press is sent.
    w.rt.Step();
    const engine::Vec2 centre = w.ui.screenSize() * 0.5f;
    w.Send(Phase::Down, centre);
    w.Send(Phase::Up, centre);
    // The area hears neither half of the click: the panel took the press, so the release doesn't
    // go to the area below it either.
    EXPECT_TRUE(w.heard.empty());
    w.Send(Phase::Down, {10, 10}); // outside the panel
    EXPECT_EQ(w.heard, std::vector<std::string>{"touch"});
}

TEST(InputSystem, PositionsAreOnTheMainCamerasNearPlane) {
    TouchWorld w;
    // A camera turned to look back along -z sees the screen's right as the world's left.
    auto& cameraObject = w.rt.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 1, 0});
    cameraObject.transform().SetRotation(engine::EulerDegrees({0, 180, 0}));
    cameraObject.AddComponent<engine::camera::Camera>();
    const engine::Vec2 centre = w.ui.screenSize() * 0.5f;
    w.Send(Phase::Down, centre);
    w.Send(Phase::Up, centre + engine::Vec2{100, 0});
    // The centre of the screen lies straight ahead of the camera. From {0, 1, 0}, 0.3 units along
    // -z gives {0, 1, -0.3}.
    const engine::Vec3 start = w.input->startTouchPosition();
    EXPECT_NEAR(start.x, 0.0f, 1e-4f);
    EXPECT_NEAR(start.y, 1.0f, 1e-4f);
    EXPECT_NEAR(start.z, -0.3f, 1e-4f); // the default near clip plane, behind the camera's back
    EXPECT_LT(w.input->endTouchPosition().x, start.x);
    // The pointer moved 100 pixels to the right on the screen, but the swipe is judged by the
    // world positions. With this camera the x value falls, so the gesture counts as a swipe to the
    // left.
    EXPECT_EQ(w.heard.back(), "swipe3");
}

} // namespace
