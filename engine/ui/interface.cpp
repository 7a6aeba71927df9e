/*
 * Keeps a table from objects to their ui components and answers hit tests and draw lists by
 * walking the canvases with it. Components register and unregister themselves; Walker then
 * supplies geometry, group alpha and a Key for each visited object. RaycastAll and
 * CollectDrawItems sort by that key in opposite directions, so what is drawn last is hit first.
 * Pointer, text and key input waits in queues that a Stage::Input hook empties, pointers before
 * text.
 */
#include "engine/ui/interface.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_walker.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// ---------------------------------------------------------------- geometry

Rect ElementGeometry::ScreenRect() const {
    // Axis lengths give the scale without the rotation: axisX (0, 2) and a local width of 50 make
    // a screen width of 100.
    const float sx = glm::length(axisX);
    const float sy = glm::length(axisY);
    return {origin.x + local.x * sx, origin.y + local.y * sy, local.width * sx, local.height * sy};
}

float ElementGeometry::RotationDegrees() const {
    // axisX is the direction local x takes on screen, so (0, 1) reads as 90 degrees.
    return glm::degrees(std::atan2(axisX.y, axisX.x));
}

// ---------------------------------------------------------------- module

Interface::Interface(Runtime& runtime) : runtime_(runtime) {
    inputHook_ = runtime_.AddStageHook(Stage::Input, [this] { ProcessQueued(); });
}

Interface::~Interface() {
    // The hook's lambda holds this, so it must not outlive the module.
    runtime_.RemoveStageHook(Stage::Input, inputHook_);
}

void Interface::SetScreenSize(Vec2 pixels) {
    // Negated >= rather than <, because NaN fails both comparisons and has to be refused too.
    if (!(pixels.x >= 1.0f) || !(pixels.y >= 1.0f)) {
        log::Error("interface: screen size {}x{} refused; keeping {}x{}", pixels.x, pixels.y,
                   screen_.x, screen_.y);
        return;
    }
    screen_ = pixels;
}

void Interface::QueuePointer(const PointerEvent& event) {
    queued_.push_back(event);
}

void Interface::QueueText(std::string utf8) {
    queuedText_.push_back({std::move(utf8), std::nullopt});
}

void Interface::QueueKey(EditKey key) {
    queuedText_.push_back({{}, key});
}

void Interface::ProcessQueued() {
    std::vector<PointerEvent> pointers;
    // Taking the queue by swap keeps the loop valid when a handler queues more; those events wait
    // for the next call.
    pointers.swap(queued_);
    for (const PointerEvent& e : pointers)
        Dispatch(e);
    std::vector<TextInput> text;
    text.swap(queuedText_);
    for (const TextInput& t : text) {
        // Looked up again for each entry, since the one before may have ended the edit or, through
        // a handler, moved it to another field.
        InputField* field = editing_.Get();
        if (!field) continue;
        if (t.key)
            field->Key(*t.key);
        else
            field->Type(t.text);
    }
}

void Interface::SetEditing(InputField* field) {
    InputField* old = editing_.Get();
    // Stored before the old field ends, so that its EndEditing sees it is no longer the current
    // one and does not clear the new entry.
    editing_ = field;
    if (old && old != field && old->isEditing()) old->EndEditing(false);
}

// ---------------------------------------------------------------- registry

Interface::Node* Interface::NodeOf(const GameObject& object) {
    return nodes_.Find(&object);
}

const Interface::Node* Interface::NodeOf(const GameObject& object) const {
    return nodes_.Find(&object);
}

namespace {
template <class T> void Claim(T*& slot, T& component, const char* what) {
    // The first component keeps the slot; registering the same one again changes nothing.
    if (slot && slot != &component) {
        log::Error("{}: the object already has a {}; this one is ignored", component.DebugName(),
                   what);
        return;
    }
    slot = &component;
}
} // namespace

void Interface::Register(RectTransform& c) {
    Claim(nodes_[&c.gameObject()].rect, c, "RectTransform");
}
void Interface::Register(CanvasGroup& c) {
    Claim(nodes_[&c.gameObject()].group, c, "CanvasGroup");
}
void Interface::Register(Graphic& c) {
    Claim(nodes_[&c.gameObject()].graphic, c, "graphic");
}

void Interface::Register(Canvas& c) {
    Node& node = nodes_[&c.gameObject()];
    // Read before Claim fills the slot, so a refused or repeated canvas is not added to canvases_.
    const bool first = node.canvas == nullptr;
    Claim(node.canvas, c, "Canvas");
    if (first) canvases_.push_back(&c);
}

void Interface::Unregister(const Component& c) {
    Node* found = nodes_.Find(&c.gameObject());
    if (!found) return;
    Node& n = *found;
    const auto drop = [&c](auto*& slot) {
        // A component that was refused its slot also comes through here, and must not clear the
        // one that holds it.
        if (slot && static_cast<const Component*>(slot) == &c) slot = nullptr;
    };
    drop(n.rect);
    drop(n.group);
    drop(n.graphic);
    if (n.canvas && static_cast<const Component*>(n.canvas) == &c) {
        std::erase(canvases_, n.canvas);
        n.canvas = nullptr;
    }
    // The entry lives as long as one of its four slots is filled.
    if (!n.rect && !n.canvas && !n.group && !n.graphic) nodes_.Erase(&c.gameObject());
}

// ---------------------------------------------------------------- queries

std::vector<RaycastHit> Interface::RaycastAll(Vec2 screen) const {
    std::vector<std::pair<Walker::Key, RaycastHit>> hits;
    Walker walker(*this);
    walker.ForEach([&](const Walker::Visit& v, Walker::Key key) {
        if (!v.node || !v.node->graphic || !v.blocks) return;
        const Graphic& g = *v.node->graphic;
        if (!g.raycastTarget() || !g.isActiveAndEnabled()) return;
        if (!v.geometry.ContainsScreenPoint(screen)) return;
        hits.push_back({key, {v.object, &g, key.sortingOrder}});
    });
    // The operands are swapped for descending order, which puts the topmost hit first.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return b.first < a.first; });
    std::vector<RaycastHit> out;
    out.reserve(hits.size());
    for (auto& h : hits)
        out.push_back(h.second);
    return out;
}

GameObject* Interface::Raycast(Vec2 screen) const {
    // Only the topmost matters: keep the best key instead of sorting every hit.
    GameObject* best = nullptr;
    Walker::Key bestKey;
    Walker walker(*this);
    walker.ForEach([&](const Walker::Visit& v, Walker::Key key) {
        // Cheapest tests first: the graphic's own memory is touched only under the point.
        if (!v.node || !v.node->graphic || !v.blocks) return;
        // Something below the current best cannot win, so its geometry need not be tested.
        if (best && key < bestKey) return;
        if (!v.geometry.ContainsScreenPoint(screen)) return;
        const Graphic& g = *v.node->graphic;
        if (!g.raycastTarget() || !g.isActiveAndEnabled()) return;
        best = v.object;
        bestKey = key;
    });
    return best;
}

std::optional<ElementGeometry> Interface::GeometryOf(const GameObject& object) const {
    Walker walker(*this);
    // Computed afresh on each call, so the result reflects the hierarchy as it stands now.
    const auto visit = walker.Resolve(object);
    if (!visit) return std::nullopt;
    return visit->geometry;
}

std::vector<DrawItem> Interface::CollectDrawItems() const {
    std::vector<std::pair<Walker::Key, DrawItem>> items;
    Walker walker(*this);
    walker.ForEach([&](const Walker::Visit& v, Walker::Key key) {
        if (!v.node || !v.node->graphic) return;
        const Graphic& g = *v.node->graphic;
        if (!g.isActiveAndEnabled()) return;
        Color color = g.color();
        if (const Selectable* source = g.tintSource()) color = color * source->CurrentTint();
        // Group alpha is applied after the tint, so a tint or group of zero alpha also removes the
        // graphic below.
        color.a *= v.alpha;
        if (!(color.a > 0.0f)) return;
        DrawItem item;
        item.graphic = &g;
        item.image = dynamic_cast<const Image*>(&g);
        item.text = dynamic_cast<const Text*>(&g);
        if (!item.image && !item.text) return;
        item.sortingOrder = key.sortingOrder;
        item.rect = v.geometry.ScreenRect();
        const Rect& local = v.geometry.local;
        // local is measured from the pivot, so -x / width is the pivot's fraction: x = -25 with
        // width 100 gives 0.25. A zero size would divide by zero and takes the middle instead.
        item.pivot = {local.width != 0.0f ? -local.x / local.width : 0.5f,
                      local.height != 0.0f ? -local.y / local.height : 0.5f};
        item.rotationDegrees = v.geometry.RotationDegrees();
        item.color = color;
        item.alpha = color.a;
        // Taken from the y axis alone, so a stretch along x leaves font sizes unchanged.
        item.pixelScale = glm::length(v.geometry.axisY);
        items.push_back({key, item});
    });
    // Ascending keys, so later items paint over earlier ones.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<DrawItem> out;
    out.reserve(items.size());
    for (auto& i : items)
        out.push_back(i.second);
    return out;
}

void Interface::ForEachDrawItem(const std::function<void(const DrawItem&)>& fn) const {
    // The list is complete before the first call, so changes fn makes to the ui do not alter which
    // items follow.
    for (const DrawItem& item : CollectDrawItems())
        fn(item);
}

} // namespace engine::ui
