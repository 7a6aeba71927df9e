#pragma once
// The attribution service: told once the app is active. It must be initialised first, and
// initialisation completes later, on the main thread, in a later frame.

#include <functional>

namespace engine {

class AttributionService {
  public:
    AttributionService() = default;
    AttributionService(const AttributionService&) = delete;
    AttributionService& operator=(const AttributionService&) = delete;
    virtual ~AttributionService() = default;

    virtual bool IsInitialized() const = 0;
    // Starts the initialisation; `done` runs on the main thread once it has completed (in a
    // later frame, never inside this call). Asking again while it runs adds one more `done`;
    // asking once it has completed runs `done` in the next frame.
    virtual void Initialize(std::function<void()> done = {}) = 0;
    // Reports the app activation; ignored (with a log line) before initialisation completes.
    virtual void ActivateApp() = 0;
};

} // namespace engine
