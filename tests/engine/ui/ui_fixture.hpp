/*
 * Builds a small interface world and records what its elements hear, so that tests can compare a
 * whole gesture with a list of strings. Events go into the interface's queue and a runtime step
 * routes them; a Probe on the receiving object then appends "name:what" to the journal that the
 * world owns. Elements must exist before the event is sent, since routing looks at the scene as it
 * stands in that step. Tests derive from UiTest, which joins this world to GoogleTest's fixture.
 */
#pragma once
// A runtime with one scene and the interface module, helpers to build elements in canvas units
// (720 x 1280 screen and reference: one unit is one pixel, origin bottom-left), and a probe
// that writes each pointer notification it receives into a journal.

#include "engine/scene/runtime.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace uitest {

using Journal = std::vector<std::string>;
using engine::Vec2;
namespace ui = engine::ui;

class Probe : public engine::Component,
              public ui::IPointerDownHandler,
              public ui::IPointerUpHandler,
              public ui::IDragHandler,
              public ui::IPointerClickHandler {
  public:
    explicit Probe(Journal& journal) : journal_(journal) {}

    void OnPointerDown(const ui::PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(const ui::PointerEventData& d) override { Note("up", d); }
    void OnDrag(const ui::PointerEventData& d) override {
        drags.push_back(d.delta);
        Note("drag", d);
    }
    void OnPointerClick(const ui::PointerEventData& d) override { Note("click", d); }

    std::vector<Vec2> drags;
    // Overwritten by each notification of whatever kind, so after a release that also clicks it
    // holds the click's data.
    ui::PointerEventData last;

  private:
    void Note(const char* what, const ui::PointerEventData& d) {
        journal_.push_back(gameObject().name() + ":" + what);
        last = d;
    }
    // Refers to the world's journal, which is shared by its probes; that is what keeps the order
    // of entries between different objects.
    Journal& journal_;
};

struct UiWorld {
    engine::Runtime rt;
    // Initialised from rt, so it must stay declared after it.
    ui::Interface& ui = rt.Module<ui::Interface>();
    Journal journal;

    UiWorld() {
        // The scene is registered and loaded before a helper creates an object. It has no builder,
        // so it adds nothing of its own.
        rt.AddSceneToBuild("main", nullptr);
        rt.LoadSceneNow(0);
    }

    engine::GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto& o = rt.CreateObject(name);
        o.AddComponent<ui::Canvas>().SetSortingOrder(sortingOrder);
        return o;
    }

    // A child rectangle placed by its bottom-left corner in the parent's rectangle.
    engine::GameObject& Box(engine::GameObject& parent, const std::string& name, ui::Rect r,
                            bool image = true) {
        auto& o = parent.AddChild(name);
        auto& rect = o.AddComponent<ui::RectTransform>();
        // With both anchors and the pivot at the bottom-left, the size delta is the full size and
        // the anchored position is the offset from the parent's corner. A box at {10, 10} in a
        // parent at {100, 100} starts at {110, 110} on screen.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(r.Size());
        rect.SetAnchoredPosition(r.Min());
        if (image) o.AddComponent<ui::Image>();
        return o;
    }

    Probe& Listen(engine::GameObject& o) { return o.AddComponent<Probe>(journal); }

    void Send(engine::PointerEvent::Phase phase, Vec2 at, int id = 0) {
        // One step follows each event, so a Tap takes two steps, and effects of the press are in
        // place before the release is sent.
        ui.QueuePointer({phase, id, at});
        rt.Step();
    }
    void Press(Vec2 at, int id = 0) { Send(engine::PointerEvent::Phase::Down, at, id); }
    void Move(Vec2 at, int id = 0) { Send(engine::PointerEvent::Phase::Move, at, id); }
    void Release(Vec2 at, int id = 0) { Send(engine::PointerEvent::Phase::Up, at, id); }
    void Tap(Vec2 at) {
        Press(at);
        Release(at);
    }
};

struct UiTest : ::testing::Test, UiWorld {};

} // namespace uitest
