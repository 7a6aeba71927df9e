#pragma once
// A runtime with one scene and a frame clock the test sets, a small rig, and a component that
// writes down the clip events it receives.

#include "engine/anim/animation_clip.hpp"
#include "engine/scene/runtime.hpp"

#include <memory>
#include <string>
#include <vector>

namespace test {

// The duration of the next frames, in seconds; the test may change it between steps.
class SetClock final : public engine::FrameClock {
  public:
    explicit SetClock(double& seconds) : seconds_(seconds) {}
    double NextFrameSeconds() override { return seconds_; }

  private:
    double& seconds_;
};

struct AnimWorld {
    double frameSeconds = 1.0 / 60.0;
    engine::Runtime rt;
    explicit AnimWorld(std::uint64_t seed = 7)
        : rt(std::make_unique<SetClock>(frameSeconds), seed) {
        rt.time().SetMaximumDeltaTime(10.0f); // long frames are the point of some tests
        rt.AddSceneToBuild("main", nullptr);
        rt.LoadSceneNow(0);
    }
    // Runs frames of the given length.
    void Run(int frames, double seconds) {
        frameSeconds = seconds;
        rt.Run(frames);
    }
};

// Receives clip events as messages and notes "name@frame".
class EventLog : public engine::Component {
  public:
    bool ReceiveMessage(std::string_view name) override {
        received.push_back(std::string(name) + "@" + std::to_string(time().FrameCount()));
        names.emplace_back(name);
        if (onMessage) onMessage(name);
        return true;
    }
    std::vector<std::string> received;
    std::vector<std::string> names;
    std::function<void(std::string_view)> onMessage;
};

// A root "hero" with bones hips/spine/arm, arm under spine under hips.
inline engine::GameObject& MakeHero(engine::Runtime& rt) {
    engine::GameObject& hero = rt.CreateObject("hero");
    engine::GameObject& hips = hero.AddChild("hips");
    hips.AddChild("spine").AddChild("arm").transform().SetLocalPosition({1, 0, 0});
    return hero;
}

// A clip that turns the bone about y from 0 to `degrees` over its length, with events.
inline engine::ClipPtr TurnClip(std::string name, float duration, bool loop, std::string bone,
                                float degrees, std::vector<engine::ClipEvent> events = {}) {
    return engine::MakeClip({.name = std::move(name),
                             .duration = duration,
                             .loop = loop,
                             .tracks = {{std::move(bone),
                                         [degrees](float t, engine::BonePose& p) {
                                             p.rotation =
                                                 engine::AngleAxisDegrees(degrees * t, engine::kUp);
                                         }}},
                             .events = std::move(events)});
}

// Degrees about y of a bone's local rotation.
inline float YawOf(const engine::GameObject& bone) {
    const engine::Quat q = bone.transform().localRotation();
    return glm::degrees(2.0f * std::atan2(q.y, q.w));
}

} // namespace test
