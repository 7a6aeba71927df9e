#pragma once
// Writes every scene load and unload to the run's trace as
// {"type":"scene","op":"load"|"unload","index":buildIndex}. A runtime module:
// runtime.Module<game::SceneLoadTrace>(); the level loader makes it as it wakes, which is
// before the main scene's own load completes, so that load is recorded too.

#include "engine/events/event.hpp"

namespace engine {
class Runtime;
class Scene;
class Trace;
} // namespace engine

namespace game {

class SceneLoadTrace {
  public:
    explicit SceneLoadTrace(engine::Runtime& runtime);
    ~SceneLoadTrace();
    SceneLoadTrace(const SceneLoadTrace&) = delete;
    SceneLoadTrace& operator=(const SceneLoadTrace&) = delete;

  private:
    void Record(const char* op, const engine::Scene& scene);

    engine::Runtime& runtime_;
    engine::Trace& trace_; // made first, so it outlives this module
    engine::EventToken loaded_;
    engine::EventToken unloaded_;
};

} // namespace game
