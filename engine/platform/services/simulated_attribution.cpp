/*
 * Holds back initialisation for a set number of frames and answers callers from the input stage.
 * Initialize only stores the callback and a target frame; Step, run by the stage hook, marks the
 * service ready at that frame and then empties the waiting list.
 */
#include "engine/platform/services/simulated_attribution.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/trace/trace.hpp"
#include "engine/scene/runtime.hpp"

#include <algorithm>

namespace engine {

SimulatedAttribution::SimulatedAttribution(Runtime& runtime, int framesToInitialize)
    : runtime_(runtime), framesToInitialize_(std::max(1, framesToInitialize)) {
    hook_ = runtime_.AddStageHook(Stage::Input, [this] { Step(); });
}

SimulatedAttribution::~SimulatedAttribution() {
    runtime_.RemoveStageHook(Stage::Input, hook_);
}

void SimulatedAttribution::Initialize(std::function<void()> done) {
    // Stored even when initialisation is running or done, so a late caller is answered by the next
    // Step and never inside this call.
    if (done) waiting_.push_back(std::move(done));
    if (initialized_ || initializing_) return;
    initializing_ = true;
    // Asked in frame 10 with 3 frames to go, it completes in the first Step at frame 13 or later.
    completeAtFrame_ = runtime_.time().FrameCount() + framesToInitialize_;
}

void SimulatedAttribution::Step() {
    if (initializing_ && runtime_.time().FrameCount() >= completeAtFrame_) {
        initializing_ = false;
        initialized_ = true;
        runtime_.Module<Trace>().Write("attribution", {{"op", "initialized"}});
    }
    if (!initialized_ || waiting_.empty()) return;
    // A callback may ask again; that one waits for the next frame.
    auto due = std::move(waiting_);
    waiting_.clear();
    for (auto& done : due)
        done();
}

void SimulatedAttribution::ActivateApp() {
    if (!initialized_) {
        log::Warning("attribution: app activation before initialisation is ignored");
        return;
    }
    ++activations_;
    runtime_.Module<Trace>().Write("attribution", {{"op", "ActivateApp"}});
}

} // namespace engine
