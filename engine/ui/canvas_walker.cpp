/*
 * Turns canvas trees into visits, which hold an element's screen geometry, combined alpha, pointer
 * blocking and drawing layer. RootVisit makes the visit of a top canvas, and ChildVisit derives
 * each further one from its parent's, so a walk has to go from the top down. Resolve does this
 * along a single chain to reach one object. Layer numbers are indices into layers_, which grows
 * with each root visit and each canvas that overrides sorting.
 */
#include "engine/ui/canvas_walker.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

std::vector<Canvas*> Interface::Walker::Roots() const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : ui_.canvases_) {
        if (!canvas->isActiveAndEnabled()) continue;
        bool nested = false;
        for (const GameObject* o = canvas->gameObject().parent(); o && !nested; o = o->parent()) {
            const Node* n = ui_.NodeOf(*o);
            // A disabled canvas above still counts, so a canvas under it is not promoted to cover
            // the screen.
            nested = n && n->canvas;
        }
        if (!nested) roots.push_back(canvas);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return roots;
}

// The canvas's own rect and transform are not used: on a 1440x2560 screen at scale 2 the local
// rect is 720x1280 centred on 0, with its origin at pixel (720, 1280).
Interface::Walker::Visit Interface::Walker::RootVisit(Canvas& canvas) {
    Visit v;
    v.object = &canvas.gameObject();
    v.node = ui_.NodeOf(*v.object);
    const Vec2 screen = ui_.screenSize();
    const float scale = canvas.ScaleFactorFor(screen);
    const Vec2 size = screen / scale;
    v.geometry.local = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    v.geometry.origin = screen * 0.5f;
    v.geometry.axisX = {scale, 0.0f};
    v.geometry.axisY = {0.0f, scale};
    if (v.node && v.node->group && v.node->group->isActiveAndEnabled()) {
        v.alpha = v.node->group->alpha();
        v.blocks = v.node->group->blocksRaycasts();
    }
    v.layer = static_cast<int>(layers_.size());
    layers_.push_back({canvas.sortingOrder()});
    return v;
}

namespace {

// The same layout as RectTransform::LocalRect and PivotInParent, written out here because
// the walk runs it for every element on every press.
ElementGeometry Place(const ElementGeometry& parent, const RectTransform& rect,
                      const Transform& t) {
    const Vec2 parentMin = parent.local.Min();
    const Vec2 parentSize = parent.local.Size();
    const Vec2 anchorMin = rect.anchorMin();
    const Vec2 anchorMax = rect.anchorMax();
    const Vec2 pivot = rect.pivot();
    const Vec2 low = parentMin + anchorMin * parentSize;
    const Vec2 high = parentMin + anchorMax * parentSize;
    const Vec3& position = t.localPosition();
    const Vec2 pivotAt = low + (high - low) * pivot + Vec2(position.x, position.y);
    // Spread anchors take their size from the parent and sizeDelta adds to it: in a parent 720
    // wide, anchors 0 to 1 with a delta of -20 give 700, while equal anchors leave just the delta.
    const Vec2 size = (anchorMax - anchorMin) * parentSize + rect.sizeDelta();
    ElementGeometry g;
    g.local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    g.origin = parent.ToScreen(pivotAt);
    const Vec3& scale = t.localScale();
    const Quat& q = t.localRotation();
    Vec2 ex{scale.x, 0.0f};
    Vec2 ey{0.0f, scale.y};
    if (q.w < 1.0f) {
        // Only the turn about z matters on a flat canvas: follow where local x ends up.
        const Vec3 x = q * kRight;
        const float angle = std::atan2(x.y, x.x);
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        ex = {c * scale.x, s * scale.x};
        ey = {-s * scale.y, c * scale.y};
    }
    g.axisX = parent.axisX * ex.x + parent.axisY * ex.y;
    g.axisY = parent.axisX * ey.x + parent.axisY * ey.y;
    return g;
}

} // namespace

const Interface::Node* Interface::Walker::Prefetch(const GameObject& child) const {
    __builtin_prefetch(&child.transform());
    const Node* n = ui_.NodeOf(child);
    if (n && n->rect) __builtin_prefetch(n->rect);
    return n;
}

// False drops the object and its whole branch, and out may then be half filled. A disabled canvas
// has that effect, while a disabled group is merely ignored.
bool Interface::Walker::ChildVisit(const Visit& parent, GameObject& child, const Node* node,
                                   Visit& out) {
    if (!child.activeInHierarchy() || child.IsDestroyed()) return false;
    out.object = &child;
    out.node = node;
    out.geometry = parent.geometry;
    out.alpha = parent.alpha;
    out.blocks = parent.blocks;
    out.layer = parent.layer;
    const Node* n = out.node;
    if (!n) return true;
    if (n->canvas) {
        if (!n->canvas->isActiveAndEnabled()) return false;
        if (n->canvas->overrideSorting()) {
            out.layer = static_cast<int>(layers_.size());
            layers_.push_back({n->canvas->sortingOrder()});
        }
    }
    // Without a rect the parent's geometry is passed on, and the object's own transform has no
    // effect.
    if (n->rect) out.geometry = Place(parent.geometry, *n->rect, child.transform());
    if (n->group && n->group->isActiveAndEnabled()) {
        out.alpha *= n->group->alpha();
        // Once a group lets the pointer through, no group further down can block it again.
        out.blocks = out.blocks && n->group->blocksRaycasts();
    }
    return true;
}

std::optional<Interface::Walker::Visit> Interface::Walker::Resolve(const GameObject& object) {
    if (!object.activeInHierarchy() || object.IsDestroyed()) return std::nullopt;
    // The chain from the topmost canvas above (or on) the object down to the object.
    std::vector<GameObject*> chain;
    std::size_t rootAt = 0;
    bool found = false;
    for (GameObject* o = const_cast<GameObject*>(&object); o; o = o->parent()) {
        chain.push_back(o);
        if (const Node* n = ui_.NodeOf(*o); n && n->canvas) {
            // Overwritten at each canvas met on the way up, so the topmost wins. For a chain of
            // button, panel, canvas rootAt is 2, and the loop below visits 1 and then 0.
            rootAt = chain.size() - 1;
            found = true;
        }
    }
    if (!found) return std::nullopt;
    const Node* rootNode = ui_.NodeOf(*chain[rootAt]);
    if (!rootNode->canvas->isActiveAndEnabled()) return std::nullopt;
    Visit v = RootVisit(*rootNode->canvas);
    for (std::size_t i = rootAt; i-- > 0;) {
        Visit next;
        if (!ChildVisit(v, *chain[i], ui_.NodeOf(*chain[i]), next)) return std::nullopt;
        v = next;
    }
    return v;
}

} // namespace engine::ui
