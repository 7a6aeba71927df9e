#pragma once
// A runtime with one scene and helpers to run it, for the tween tests.

#include "engine/scene/runtime.hpp"
#include "engine/tween/tween.hpp"

#include <functional>
#include <string>

namespace test {

// A component with a plain number, the simplest thing to tween through a setter.
struct Probe : engine::Component {
    float value = 0.0f;
};

struct TweenWorld {
    engine::Runtime rt;

    explicit TweenWorld(std::uint64_t seed = 0) : rt(std::make_unique<engine::FixedClock>(), seed) {
        rt.AddSceneToBuild("main", nullptr);
        rt.LoadSceneNow(0);
    }

    engine::GameObject& Make(std::string name = "object") {
        return rt.CreateObject(std::move(name));
    }
    Probe& MakeProbe() { return Make("probe").AddComponent<Probe>(); }

    // A float tween of probe.value, linked to the probe.
    engine::tween::Tween Value(Probe& probe, float end, float duration,
                               const engine::tween::TweenOptions& options = {}) {
        Probe* p = &probe;
        return engine::tween::To<float>(
                   rt, [p] { return p->value; }, [p](const float& v) { p->value = v; }, end,
                   duration, options)
            .SetLink(probe);
    }

    void Frames(int n) { rt.Run(n); }

    // Frames run until the handle reads inactive (at most `limit`); -1 when it never did.
    int FramesUntilDone(const engine::tween::TweenHandle& handle, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            rt.Step();
            if (!handle.IsActive()) return i;
        }
        return -1;
    }
};

inline engine::tween::TweenOptions Linear() {
    return {.ease = engine::tween::Ease::Linear};
}

} // namespace test
