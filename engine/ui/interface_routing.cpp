// Pointer routing of the interface module: presses, drags, releases, clicks, and the scripted
// click of a button by name.

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_walker.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/interface.hpp"

#include <cmath>

namespace engine::ui {
namespace {

// A scripted click uses its own pointer so it never disturbs a finger that is down.
constexpr int kScriptPointer = -1;

// The first live component implementing H on the object or up its parents.
template <class H> Component* FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        for (const auto& c : o->components())
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return c.get();
    return nullptr;
}

// The handler as H if it is still alive and live.
template <class H> H* Live(const Ref<Component>& ref) {
    Component* c = ref.Get();
    return c && c->isActiveAndEnabled() ? dynamic_cast<H*>(c) : nullptr;
}

bool Finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

} // namespace

bool IsAtClickPath(const GameObject& object, std::string_view path) {
    const GameObject* o = &object;
    while (o) {
        const auto slash = path.rfind('/');
        const std::string_view last =
            slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (o->name() != last) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        o = o->parent();
    }
    return false;
}

bool Interface::pointerHeld() const {
    return presses_.contains(0);
}

void Interface::Dispatch(const PointerEvent& event) {
    if (!Finite(event.position)) {
        log::Warning("interface: pointer {} event at a non-finite position dropped",
                     event.pointerId);
        return;
    }
    if (cover_.take && cover_.take(event)) return;
    switch (event.phase) {
    case PointerEvent::Phase::Down:
        Down(event);
        break;
    case PointerEvent::Phase::Move:
        Move(event);
        break;
    case PointerEvent::Phase::Up:
        Up(event);
        break;
    }
    pointerRouted.Raise(event);
}

void Interface::Down(const PointerEvent& event) {
    if (presses_.contains(event.pointerId)) {
        // The platform lost a release: end the old press where this one begins.
        Up({PointerEvent::Phase::Up, event.pointerId, event.position});
    }
    if (event.pointerId == 0) primaryPosition_ = event.position;
    GameObject* target = Raycast(event.position);

    Press press;
    press.position = press.pressPosition = press.lastDrag = event.position;
    press.target = target;
    Component* down = FindHandler<IPointerDownHandler>(target);
    press.upHandler = FindHandler<IPointerUpHandler>(target);
    press.dragHandler = FindHandler<IDragHandler>(target);
    Component* click = FindHandler<IPointerClickHandler>(target);
    press.clickHandler = click;
    press.selectable = dynamic_cast<Selectable*>(down);

    // A press anywhere but on the field being edited ends its editing.
    if (InputField* field = editing_.Get(); field && click != field) field->EndEditing(false);

    presses_[event.pointerId] = press;
    if (auto* handler = dynamic_cast<IPointerDownHandler*>(down)) {
        PointerEventData data{event.pointerId, event.position, {}, event.position, target, target};
        handler->OnPointerDown(data);
    }
}

void Interface::Move(const PointerEvent& event) {
    if (event.pointerId == 0) primaryPosition_ = event.position;
    const auto it = presses_.find(event.pointerId);
    if (it == presses_.end()) return;
    Press& press = it->second;
    press.position = event.position;
    GameObject* current = nullptr;
    if (Selectable* s = press.selectable.Get()) {
        // The pressed tint shows only while the finger stays over the control.
        current = Raycast(event.position);
        s->pointerOver_ = FindHandler<IPointerDownHandler>(current) == s;
    }
    if (event.position == press.lastDrag) return;
    if (auto* drag = Live<IDragHandler>(press.dragHandler)) {
        PointerEventData data{event.pointerId,     event.position, event.position - press.lastDrag,
                              press.pressPosition, press.target,   current};
        press.lastDrag = event.position;
        drag->OnDrag(data);
    }
}

void Interface::Up(const PointerEvent& event) {
    if (event.pointerId == 0) primaryPosition_ = event.position;
    const auto it = presses_.find(event.pointerId);
    if (it == presses_.end()) return;
    // A release where no move was reported still drags the rest of the way, so the drags of
    // a press always add up to release minus press.
    if (event.position != it->second.lastDrag)
        Move({PointerEvent::Phase::Move, event.pointerId, event.position});
    const auto again = presses_.find(event.pointerId);
    if (again == presses_.end()) return;
    const Press press = again->second;
    presses_.erase(again);

    // The target under the release matters only to a click; a plain touch area skips the walk.
    Component* click = press.clickHandler.Get();
    const bool mayClick = click && click->isActiveAndEnabled();
    GameObject* current = mayClick ? Raycast(event.position) : nullptr;
    PointerEventData data{event.pointerId,     event.position, {},
                          press.pressPosition, press.target,   current};
    if (auto* up = Live<IPointerUpHandler>(press.upHandler)) up->OnPointerUp(data);
    if (Selectable* s = press.selectable.Get()) s->pointerOver_ = false;
    // The up handler may have disabled the clickable (a button checks its own state again).
    if (mayClick && press.clickHandler.Get() && click->isActiveAndEnabled() &&
        FindHandler<IPointerClickHandler>(current) == click)
        if (auto* handler = dynamic_cast<IPointerClickHandler*>(click))
            handler->OnPointerClick(data);
}

std::string Interface::WhyNotClickable(Button& button, std::string_view name, Vec2& centre) {
    Walker walker(*this);
    const auto visit = walker.Resolve(button.gameObject());
    float alpha = visit ? visit->alpha : 0.0f;
    if (const Graphic* g = button.targetGraphic(); g && g->isActiveAndEnabled())
        alpha *= g->alpha();
    if (!button.IsInteractable()) return fmt::format("button '{}' is not interactable", name);
    if (!visit) return fmt::format("button '{}' is not under an active canvas", name);
    if (!(alpha > 0.0f)) return fmt::format("button '{}' is invisible (alpha 0)", name);
    centre = visit->geometry.ToScreen(visit->geometry.local.Center());
    GameObject* top = Raycast(centre);
    const std::string cover = cover_.covering ? cover_.covering(centre) : std::string();
    if (!cover.empty())
        return fmt::format("button '{}' is covered at its centre by {}", name, cover);
    if (FindHandler<IPointerClickHandler>(top) != &button)
        return top ? fmt::format("button '{}' is covered at its centre by '{}'", name, top->name())
                   : fmt::format("button '{}' has nothing that takes the pointer at its centre",
                                 name);
    return {};
}

Button* Interface::ClickTarget(std::string_view name, Vec2& centre, std::string& reason) {
    std::vector<Ref<Button>> candidates;
    runtime_.ForEachObject([&](GameObject& o) {
        if (o.IsDestroyed() || !o.activeInHierarchy() || !IsAtClickPath(o, name)) return;
        if (Button* b = o.GetComponent<Button>()) candidates.emplace_back(b);
    });
    if (candidates.empty()) {
        reason = fmt::format("no active button named '{}'", name);
        return nullptr;
    }
    for (const Ref<Button>& ref : candidates) {
        Button* button = ref.Get();
        if (!button) continue;
        std::string why = WhyNotClickable(*button, name, centre);
        if (why.empty()) return button;
        if (reason.empty()) reason = std::move(why);
    }
    return nullptr;
}

ClickResult Interface::ClickButton(std::string_view name) {
    Vec2 centre{};
    std::string reason;
    if (!ClickTarget(name, centre, reason)) return {false, reason};
    Dispatch({PointerEvent::Phase::Down, kScriptPointer, centre});
    Dispatch({PointerEvent::Phase::Up, kScriptPointer, centre});
    return {true, {}};
}

std::vector<std::string> Interface::ClickableButtons() {
    std::vector<Ref<Button>> buttons;
    runtime_.ForEachObject([&](GameObject& o) {
        if (o.IsDestroyed() || !o.activeInHierarchy()) return;
        if (Button* b = o.GetComponent<Button>()) buttons.emplace_back(b);
    });
    std::vector<std::string> names;
    for (const Ref<Button>& ref : buttons) {
        Button* button = ref.Get();
        Vec2 centre{};
        if (!button || !WhyNotClickable(*button, button->gameObject().name(), centre).empty())
            continue;
        // The shortest name that clicks this very button: its own, then with its parents.
        std::string path = button->gameObject().name();
        for (const GameObject* parent = button->gameObject().parent();; parent = parent->parent()) {
            std::string reason;
            if (ClickTarget(path, centre, reason) == button) {
                names.push_back(path);
                break;
            }
            if (!parent) break;
            path = parent->name() + "/" + path;
        }
    }
    return names;
}

} // namespace engine::ui
