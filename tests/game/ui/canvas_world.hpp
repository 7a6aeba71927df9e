/*
 * Gives a test a loaded, otherwise empty scene with a single canvas, and helpers that hang named
 * elements with an image or a text under it and let time pass.
 */
#pragma once
// A bare runtime with one canvas, for the interface kit's components on their own.

#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

#include <cmath>
#include <string>

namespace test {

struct CanvasWorld {
    engine::Runtime rt;
    engine::GameObject* canvas = nullptr;

    CanvasWorld() {
        // No builder, so the scene starts empty; it is loaded before the canvas is created, which
        // needs a scene to live in.
        rt.AddSceneToBuild("ui", nullptr);
        rt.LoadSceneNow(0);
        canvas = &rt.CreateObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
    }
    engine::GameObject& Element(const std::string& name) {
        engine::GameObject& o = canvas->AddChild(name);
        engine::ui::RectOf(o);
        return o;
    }
    engine::ui::Image& Image(const std::string& name) {
        return Element(name).AddComponent<engine::ui::Image>();
    }
    engine::ui::Text& Text(const std::string& name, std::string text = {}) {
        return Element(name).AddComponent<engine::ui::Text>(std::move(text));
    }
    // Time passes in frames of 1/60 s, so 0.3 s runs 18. Rounding keeps a float product just below
    // a whole number from losing a frame.
    void Seconds(float s) { rt.Run(static_cast<int>(std::lround(s * 60.0f))); }
};

} // namespace test
