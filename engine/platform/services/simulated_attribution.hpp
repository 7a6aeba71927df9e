#pragma once
// An attribution service whose initialisation completes a few frames after it is asked for,
// on the main thread (in the input stage), like a real one answering from its server. App
// activations are counted and written to the trace as {"type":"attribution","op":"ActivateApp"}.

#include "engine/events/event.hpp"
#include "engine/platform/services/attribution_service.hpp"

#include <functional>
#include <vector>

namespace engine {

class Runtime;

class SimulatedAttribution final : public AttributionService {
  public:
    // At least 1: initialisation never completes in the frame that asked for it.
    explicit SimulatedAttribution(Runtime& runtime, int framesToInitialize = 3);
    ~SimulatedAttribution() override;

    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> done = {}) override;
    void ActivateApp() override;

    int activations() const { return activations_; }

  private:
    void Step();

    Runtime& runtime_;
    EventToken hook_;
    int framesToInitialize_;
    bool initialized_ = false;
    bool initializing_ = false;
    std::int64_t completeAtFrame_ = 0;
    std::vector<std::function<void()>> waiting_;
    int activations_ = 0;
};

} // namespace engine
