// What routing one press costs on a busy interface.
//
// Goal: a press (down and release, each with its raycast and handler lookups) over 500
// elements under 20 us. Shown beside the bare hit test of the same 500 rectangles, already
// laid out in a flat array, as the floor no tree walk can beat.

#include "bench/support/loop_clock.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <string>
#include <vector>

namespace {

namespace ui = engine::ui;
using engine::Vec2;

constexpr int kElements = 500;
constexpr double kGoalUs = 20.0;
// An empty spot: only the full-screen touch area at the bottom is under it, so every element
// above has to be considered and passed over.
constexpr Vec2 kPress{700.0f, 20.0f};

class TouchArea : public engine::Component,
                  public ui::IPointerDownHandler,
                  public ui::IPointerUpHandler {
  public:
    void OnPointerDown(const ui::PointerEventData&) override { ++downs; }
    void OnPointerUp(const ui::PointerEventData&) override { ++ups; }
    int downs = 0;
    int ups = 0;
};

ui::RectTransform& Place(engine::GameObject& o, ui::Rect r) {
    auto& rect = o.AddComponent<ui::RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(r.Size());
    rect.SetAnchoredPosition(r.Min());
    return rect;
}

// A HUD-like tree: a touch area, then panels of ten elements each (a backdrop with an
// image, a label, a button with a caption, an icon in a canvas group...), 500 in all.
struct Hud {
    engine::Runtime rt;
    ui::Interface& ui = rt.Module<ui::Interface>();
    TouchArea* touch = nullptr;
    std::vector<ui::Rect> flat; // the same rectangles in screen pixels, for the baseline

    Hud() {
        rt.AddSceneToBuild("main", nullptr);
        rt.LoadSceneNow(0);
        auto& canvas = rt.CreateObject("Canvas");
        canvas.AddComponent<ui::Canvas>();
        auto& area = canvas.AddChild("TouchArea");
        area.AddComponent<ui::RectTransform>().Stretch();
        area.AddComponent<ui::Image>();
        touch = &area.AddComponent<TouchArea>();
        int count = 1;
        for (int p = 0; count < kElements; ++p) {
            auto& panel = canvas.AddChild(fmt::format("Panel{}", p));
            const float x = static_cast<float>(p % 5) * 130.0f;
            const float y = 100.0f + static_cast<float>(p / 5) * 115.0f;
            Place(panel, {x, y, 120, 110});
            panel.AddComponent<ui::Image>(ui::Sprite::RoundedRect(12));
            ++count;
            for (int c = 0; c < 9 && count < kElements; ++c, ++count) {
                auto& child = panel.AddChild(fmt::format("E{}", count));
                Place(child, {static_cast<float>(c % 3) * 40.0f, static_cast<float>(c / 3) * 36.0f,
                              38, 34});
                switch (c % 3) {
                case 0:
                    child.AddComponent<ui::Image>(ui::Sprite::Circle());
                    break;
                case 1:
                    child.AddComponent<ui::Image>();
                    child.AddComponent<ui::Button>();
                    break;
                default:
                    child.AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
                    child.AddComponent<ui::Text>("label").SetRaycastTarget(true);
                    break;
                }
            }
        }
        for (const auto& item : ui.CollectDrawItems())
            flat.push_back(item.rect);
    }
};

void BM_Press_500Elements(benchmark::State& state) {
    Hud hud;
    const bench::LoopClock clock;
    for (auto _ : state) {
        hud.ui.Dispatch({engine::PointerEvent::Phase::Down, 0, kPress});
        hud.ui.Dispatch({engine::PointerEvent::Phase::Up, 0, kPress});
    }
    if (hud.touch->downs != static_cast<int>(state.iterations()))
        state.SkipWithError("the press went astray");
    clock.Report(state, "us_per_press", bench::kMicroseconds,
                 static_cast<double>(state.iterations()));
    state.counters["goal_us"] = kGoalUs;
    state.counters["elements"] = static_cast<double>(hud.flat.size());
}
BENCHMARK(BM_Press_500Elements)->Unit(benchmark::kMicrosecond);

// Two hit tests (press and release) over the same rectangles, topmost first, no tree.
void BM_Press_BaselineFlatHitTest(benchmark::State& state) {
    Hud hud;
    const bench::LoopClock clock;
    for (auto _ : state) {
        for (int pass = 0; pass < 2; ++pass) {
            int hit = -1;
            for (int i = static_cast<int>(hud.flat.size()) - 1; i >= 0; --i) {
                if (hud.flat[static_cast<std::size_t>(i)].Contains(kPress)) {
                    hit = i;
                    break;
                }
            }
            benchmark::DoNotOptimize(hit);
        }
    }
    clock.Report(state, "us_per_press", bench::kMicroseconds,
                 static_cast<double>(state.iterations()));
    state.counters["goal_us"] = kGoalUs;
    state.counters["elements"] = static_cast<double>(hud.flat.size());
}
BENCHMARK(BM_Press_BaselineFlatHitTest)->Unit(benchmark::kMicrosecond);

} // namespace
