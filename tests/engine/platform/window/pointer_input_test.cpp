// SDL's mouse and finger events as pointer events: ids, phases, y-up drawable pixels.
#include "engine/platform/window/pointer_input.hpp"
#include "engine/platform/window/window_input.hpp"

#include <gtest/gtest.h>

namespace engine::platform {
namespace {

using Phase = PointerEvent::Phase;

// A 360 x 640 window drawn at twice its size (a high-DPI screen).
const PointerScale kScale{{360, 640}, {720, 1280}};

// Builds a left-button event unless told otherwise. Zeroed fields leave which at 0, not
// SDL_TOUCH_MOUSEID, so the event counts as coming from a real mouse.
SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, unlike the mouse's window coordinates.
// A touchId of 1 differs from SDL_MOUSE_TOUCHID, so the event counts as a real touch.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

struct Expected {
    Phase phase;
    int id;
};

// Compares phases and ids in order. The sizes are checked first, so the index is valid in both
// vectors.
void ExpectEvents(const std::vector<PointerEvent>& events, const std::vector<Expected>& expected) {
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].phase, expected[i].phase) << "event " << i;
        EXPECT_EQ(events[i].pointerId, expected[i].id) << "event " << i;
    }
}

TEST(PointerInput, MouseIsThePrimaryPointerInYUpDrawablePixels) {
    PointerInput input;
    // Motion with no button held produces no event.
    input.Handle(MouseMotion(10, 10), kScale); // hovering: position only
    EXPECT_TRUE(input.TakeEvents().empty());
    input.Handle(MouseButton(true, 0, 0), kScale);
    input.Handle(MouseMotion(180, 320), kScale);
    input.Handle(MouseButton(false, 359, 639), kScale);
    const auto events = input.TakeEvents();
    ExpectEvents(events, {{Phase::Down, 0}, {Phase::Move, 0}, {Phase::Up, 0}});
    // Mouse coordinates are taken at the pixel's centre, scaled by 2 and flipped: x is (0 + 0.5) *
    // 2 = 1, and y is 1280 - (0 + 0.5) * 2 = 1279. In the same way (180, 320) gives 361 and 639.
    EXPECT_EQ(events[0].position, (Vec2{1, 1279})); // top-left pixel of the window
    EXPECT_EQ(events[1].position, (Vec2{361, 639}));
    EXPECT_EQ(events[2].position, (Vec2{719, 1}));
    EXPECT_EQ(input.PrimaryPosition(), (Vec2{719, 1}));
    EXPECT_FALSE(input.PrimaryDown());
}

TEST(PointerInput, OtherButtonsRepeatsAndSynthesisedEventsAreIgnored) {
    PointerInput input;
    input.Handle(MouseButton(true, 5, 5, SDL_BUTTON_RIGHT), kScale);
    input.Handle(MouseButton(false, 5, 5), kScale); // up without down
    // SDL can send a mouse event for a touch and a touch event for the mouse, marked by these
    // special ids. Taking both kinds would report one press twice.
    SDL_Event fromTouch = MouseButton(true, 5, 5);
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    input.Handle(fromTouch, kScale);
    SDL_Event fromMouse = Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    fromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
    input.Handle(fromMouse, kScale);
    EXPECT_TRUE(input.TakeEvents().empty());
}

// SDL's finger ids 70 to 73 become pointer ids 0, 1, 2 and 0. Pointer id 0 belongs to the first
// finger of a gesture and is handed out again only when no finger is left down.
TEST(PointerInput, FirstFingerIsPrimaryAndLaterFingersGetTheirOwnIds) {
    PointerInput input;
    input.Handle(Finger(SDL_FINGERDOWN, 70, 0.25f, 0.75f), kScale);
    input.Handle(Finger(SDL_FINGERDOWN, 71, 0.5f, 0.5f), kScale);
    input.Handle(Finger(SDL_FINGERMOTION, 70, 0.5f, 0.75f), kScale);
    input.Handle(Finger(SDL_FINGERUP, 70, 0.5f, 0.75f), kScale);
    // The primary lifted while another finger is down: a new finger is not primary.
    input.Handle(Finger(SDL_FINGERDOWN, 72, 0.1f, 0.1f), kScale);
    input.Handle(Finger(SDL_FINGERUP, 71, 0.5f, 0.5f), kScale);
    input.Handle(Finger(SDL_FINGERUP, 72, 0.1f, 0.1f), kScale);
    // All up: the next finger is primary again.
    input.Handle(Finger(SDL_FINGERDOWN, 73, 0.0f, 0.0f), kScale);
    const auto events = input.TakeEvents();
    ExpectEvents(events, {{Phase::Down, 0},
                          {Phase::Down, 1},
                          {Phase::Move, 0},
                          {Phase::Up, 0},
                          {Phase::Down, 2},
                          {Phase::Up, 1},
                          {Phase::Up, 2},
                          {Phase::Down, 0}});
    // Fingers are scaled without the mouse's half-pixel shift: 0.25 * 720 = 180 and (1 - 0.75) *
    // 1280 = 320.
    EXPECT_EQ(events[0].position, (Vec2{180, 320}));
    // Fraction 0 is the very top edge, so y is the full height of 1280.
    EXPECT_EQ(events[7].position, (Vec2{0, 1280}));
    EXPECT_TRUE(input.PrimaryDown());
}

// Mouse and first finger both want pointer id 0, and whichever goes down first keeps it until it
// is released.
TEST(PointerInput, MouseAndPrimaryFingerDoNotFightOverIdZero) {
    PointerInput input;
    input.Handle(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), kScale);
    input.Handle(MouseButton(true, 1, 1), kScale); // ignored: the finger holds id 0
    // Also ignored: with its press refused, the mouse has no pointer to move while the finger is
    // down.
    input.Handle(MouseMotion(2, 2), kScale);
    input.Handle(Finger(SDL_FINGERUP, 5, 0.5f, 0.5f), kScale);
    ExpectEvents(input.TakeEvents(), {{Phase::Down, 0}, {Phase::Up, 0}});
    // The finger has been lifted, so id 0 is free and the mouse gets it this time.
    input.Handle(MouseButton(true, 1, 1), kScale);
    input.Handle(Finger(SDL_FINGERDOWN, 6, 0.5f, 0.5f), kScale); // mouse holds id 0
    // The finger is the only one down, yet it gets id 1 because the mouse already has 0.
    ExpectEvents(input.TakeEvents(), {{Phase::Down, 0}, {Phase::Down, 1}});
}

// Without an earlier down event there is no pointer to move or release, so nothing is reported.
TEST(PointerInput, UnknownFingerMotionAndUpAreIgnored) {
    PointerInput input;
    input.Handle(Finger(SDL_FINGERMOTION, 9, 0.5f, 0.5f), kScale);
    input.Handle(Finger(SDL_FINGERUP, 9, 0.5f, 0.5f), kScale);
    EXPECT_TRUE(input.TakeEvents().empty());
}

// A non-zero repeat marks the events SDL sends while a key is held down.
SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

TEST(WindowInput, EscapeQuitsAndF1TogglesTheConsole) {
    WindowInput input;
    input.Handle(Key(SDLK_F1), kScale);
    input.Handle(Key(SDLK_F1, 1), kScale); // held key repeats do not toggle again
    EXPECT_TRUE(input.TakeConsoleToggle());
    // Taking the toggle also clears it, so one press is seen by a single caller.
    EXPECT_FALSE(input.TakeConsoleToggle());
    input.Handle(Key(SDLK_F1), kScale);
    input.Handle(Key(SDLK_F1), kScale);
    EXPECT_FALSE(input.TakeConsoleToggle()) << "two presses cancel out";
    // Checked before Escape is sent, so none of the F1 presses can have caused the quit.
    EXPECT_FALSE(input.QuitRequested());
    input.Handle(Key(SDLK_ESCAPE), kScale);
    EXPECT_TRUE(input.QuitRequested());
}

TEST(WindowInput, ClosingTheWindowQuits) {
    WindowInput input;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.Handle(quit, kScale);
    EXPECT_TRUE(input.QuitRequested());
}

// One way into the background paired with the event that ends it; the name tells the cases apart
// when a check fails.
struct PauseCase {
    const char* name;
    SDL_Event pause;
    SDL_Event resume;
};

// The app's background and foreground events carry no data beyond their type.
SDL_Event App(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

TEST(WindowInput, PausesInTheBackgroundUntilBack) {
    const PauseCase cases[] = {
        {"minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
         WindowEvent(SDL_WINDOWEVENT_RESTORED)},
        {"hidden", WindowEvent(SDL_WINDOWEVENT_HIDDEN), WindowEvent(SDL_WINDOWEVENT_SHOWN)},
        {"unfocused", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
         WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
        {"background", App(SDL_APP_DIDENTERBACKGROUND), App(SDL_APP_DIDENTERFOREGROUND)},
    };
    for (const PauseCase& c : cases) {
        // A fresh input for each case, so a pause left over from one cannot affect the next.
        WindowInput input;
        EXPECT_FALSE(input.Paused()) << c.name;
        input.Handle(c.pause, kScale);
        EXPECT_TRUE(input.Paused()) << c.name;
        input.Handle(c.resume, kScale);
        EXPECT_FALSE(input.Paused()) << c.name;
    }
    // Pause reasons are tracked separately: restoring the window ends the minimised one, while the
    // lost focus still holds until SDL reports it gained.
    WindowInput both;
    both.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED), kScale);
    both.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), kScale);
    both.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED), kScale);
    EXPECT_TRUE(both.Paused()) << "restored but still unfocused";
}

} // namespace
} // namespace engine::platform
