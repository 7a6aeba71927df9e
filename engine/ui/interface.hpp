#pragma once
// The interface module: one per runtime (runtime.Module<engine::ui::Interface>()). It knows the
// screen size and the pointers, routes pointer events to the elements at Stage::Input, hands
// typed text to the field being edited, and walks the canvases for the renderer.
//
// Routing, per pointer id:
//   press   - goes to the topmost raycast target under the pointer (canvases by sorting order,
//             then hierarchy order). The press, release and click handlers are looked up from
//             that target up through its parents; nothing under the target hears of it.
//   move    - while held, the drag handler above the press target gets the movement since its
//             previous drag notification (screen pixels, x right, y up).
//   release - the handler that took the press gets the release wherever the pointer is; if the
//             topmost target under the release leads to the same click handler, it is clicked.
// A press outside the field being edited ends its editing.

#include "engine/core/math.hpp"
#include "engine/core/pointer_event.hpp"
#include "engine/core/ref.hpp"
#include "engine/events/event.hpp"
#include "engine/ui/draw_item.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/object_table.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/rect.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Runtime;
class GameObject;
} // namespace engine

namespace engine::ui {

class RectTransform;
class Canvas;
class CanvasGroup;
class Graphic;
class Selectable;
class Button;

// Where an element ended up: its rectangle in its own units around its pivot, and the affine
// map from those units to screen pixels.
struct ElementGeometry {
    Rect local;             // relative to the pivot (the pivot is at the origin)
    Vec2 origin{};          // screen position of the pivot
    Vec2 axisX{1.0f, 0.0f}; // screen pixels per local unit along local x
    Vec2 axisY{0.0f, 1.0f}; // ... and along local y

    Vec2 ToScreen(Vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
    // The rectangle in screen pixels as if unrotated (scale applied), around the same pivot.
    Rect ScreenRect() const;
    // Counter-clockwise turn of the element on screen, in degrees.
    float RotationDegrees() const;
    // False when the map is degenerate (a zero scale); the point is then not inside.
    bool ContainsScreenPoint(Vec2 screen) const;
};

inline bool ElementGeometry::ContainsScreenPoint(Vec2 screen) const {
    if (axisX.y == 0.0f && axisY.x == 0.0f) {
        // Unrotated (the usual case): compare in screen space, no division.
        const float x0 = origin.x + local.x * axisX.x;
        const float x1 = x0 + local.width * axisX.x;
        const float y0 = origin.y + local.y * axisY.y;
        const float y1 = y0 + local.height * axisY.y;
        return screen.x >= std::min(x0, x1) && screen.x <= std::max(x0, x1) &&
               screen.y >= std::min(y0, y1) && screen.y <= std::max(y0, y1) && axisX.x != 0.0f &&
               axisY.y != 0.0f;
    }
    const float det = axisX.x * axisY.y - axisX.y * axisY.x;
    if (std::abs(det) < 1e-12f) return false;
    const Vec2 d = screen - origin;
    const Vec2 p{(d.x * axisY.y - d.y * axisY.x) / det, (axisX.x * d.y - axisX.y * d.x) / det};
    return local.Contains(p);
}

struct RaycastHit {
    GameObject* object = nullptr;
    const Graphic* graphic = nullptr;
    int sortingOrder = 0;
};

// Whether an object is what a click name names: its own name, or "Parent/Child" with as many
// of its parents, nearest last, as the name gives before its own ("LoseUI/button").
bool IsAtClickPath(const GameObject& object, std::string_view path);

struct ClickResult {
    bool clicked = false;
    std::string message; // why not, when not clicked
};

// Something shown above every canvas that takes the pointers while it is up, such as a
// full-screen ad. Every pointer the interface routes (the platform's, a script's, a click by
// name) passes it first.
struct PointerCover {
    // True when it takes the event: nothing under it hears of it.
    std::function<bool(const PointerEvent&)> take;
    // What covers a screen point now, for messages; empty when nothing does.
    std::function<std::string(Vec2)> covering;
};

class Interface {
  public:
    explicit Interface(Runtime& runtime);
    ~Interface();
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;

    // --- screen
    Vec2 screenSize() const { return screen_; }
    // Sizes below one pixel (or NaN) are refused (logged) and the old size kept.
    void SetScreenSize(Vec2 pixels);

    // --- pointers
    // Delivered at the next Stage::Input, in the order queued.
    void QueuePointer(const PointerEvent& event);
    // Routes at once (for the platform layer when it runs inside Stage::Input, and for tools),
    // through the cover first.
    void Dispatch(const PointerEvent& event);
    // Replaces the cover; an empty one covers nothing.
    void SetPointerCover(PointerCover cover) { cover_ = std::move(cover); }
    // The primary pointer's last known position (screen pixels), and whether it is held.
    Vec2 pointerPosition() const { return primaryPosition_; }
    bool pointerHeld() const;

    // --- text entry, for the field being edited (dropped when none is)
    void QueueText(std::string utf8);
    void QueueKey(EditKey key);
    InputField* editingField() const { return editing_.Get(); }

    // --- queries
    // Every raycast target under a screen point, topmost first (only the first one gets a
    // press: it blocks the others).
    std::vector<RaycastHit> RaycastAll(Vec2 screen) const;
    // The topmost raycast target under the point, or nullptr.
    GameObject* Raycast(Vec2 screen) const;
    // Geometry of an element as of now; nullopt when it is not under an active canvas.
    std::optional<ElementGeometry> GeometryOf(const GameObject& object) const;

    // The visible graphics in draw order (canvases by sorting order, then hierarchy order,
    // later on top). Graphics whose final alpha is 0 are left out.
    std::vector<DrawItem> CollectDrawItems() const;
    void ForEachDrawItem(const std::function<void(const DrawItem&)>& fn) const;

    // Clicks the button of an object with this name ("Parent/Child" where a name occurs more
    // than once: the object and its parents, nearest last), as a tap on its centre would: only if
    // it is active, usable, visible (final alpha above 0) and not covered at its centre by another
    // element that takes the pointer or by the pointer cover. The message says why not
    // otherwise.
    ClickResult ClickButton(std::string_view name);
    // The names ClickButton would click right now, one per button, each the shortest that
    // leads to its own button ("button", or "LoseUI/button" where the name alone leads to
    // another), in hierarchy order.
    std::vector<std::string> ClickableButtons();

    // Raised after each routed pointer event (tools, traces).
    Event<const PointerEvent&> pointerRouted;
    // Raised after each button's click has been handled, by a pointer or by name (click
    // sounds). A click of a button that is not usable is not one.
    Event<const Button&> buttonClicked;

    // --- used by the ui components
    void Register(RectTransform& c);
    void Register(Canvas& c);
    void Register(CanvasGroup& c);
    void Register(Graphic& c);
    void Unregister(const Component& c);
    void SetEditing(InputField* field);

  private:
    // The ui components of one object, so walks need no component searches.
    struct Node {
        RectTransform* rect = nullptr;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Graphic* graphic = nullptr;
    };
    // One held pointer.
    struct Press {
        Vec2 position{};
        Vec2 pressPosition{};
        Vec2 lastDrag{};
        Ref<GameObject> target;
        Ref<Component> upHandler;
        Ref<Component> dragHandler;
        Ref<Component> clickHandler;
        Ref<Selectable> selectable;
    };
    struct TextInput {
        std::string text;
        std::optional<EditKey> key;
    };
    class Walker;

    void ProcessQueued();
    void Route(const PointerEvent& event);
    void Down(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Up(const PointerEvent& event);
    Node* NodeOf(const GameObject& object);
    // Why a click by name would not reach the button now (empty when it would), with the
    // screen point it would press.
    std::string WhyNotClickable(Button& button, std::string_view name, Vec2& centre);
    // The button ClickButton(name) would click, or nullptr with the first reason why none.
    Button* ClickTarget(std::string_view name, Vec2& centre, std::string& reason);
    const Node* NodeOf(const GameObject& object) const;

    Runtime& runtime_;
    Vec2 screen_{720.0f, 1280.0f};
    Vec2 primaryPosition_{};
    std::vector<PointerEvent> queued_;
    std::vector<TextInput> queuedText_;
    std::unordered_map<int, Press> presses_;
    ObjectTable<Node> nodes_;
    std::vector<Canvas*> canvases_; // in registration order
    Ref<InputField> editing_;
    PointerCover cover_;
    EventToken inputHook_;
};

} // namespace engine::ui
