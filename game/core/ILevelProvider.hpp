#pragma once
// What LevelsController asks of the component that actually brings a level in: scenes of the
// build list, object templates, or nothing at all. A provider sits on the same scene object as
// LevelsController and is found there when the controller is created.

#include "engine/events/event.hpp"

namespace game {

class ILevelProvider {
  public:
    ILevelProvider() = default;
    ILevelProvider(const ILevelProvider&) = delete;
    ILevelProvider& operator=(const ILevelProvider&) = delete;
    virtual ~ILevelProvider() = default;

    // The requested level is ready (raised by the provider; never for the store).
    engine::Event<> OnLevelLoaded;

    // How many levels the provider can load; level numbers run from 0 below it.
    virtual int LevelsCount() const = 0;
    virtual void LoadLevel(int number) = 0;
    // Loads the current level again.
    virtual void Reload() = 0;
    virtual void LoadStore() = 0;
    // A load (or unload) asked for has not finished yet.
    virtual bool Busy() const { return false; }
};

} // namespace game
