/*
 * Turns the runtime's scene load and unload events into trace records for as long as the module
 * lives.
 */
#include "game/core/SceneLoadTrace.hpp"

#include "engine/platform/trace/trace.hpp"
#include "engine/scene/runtime.hpp"

namespace game {

SceneLoadTrace::SceneLoadTrace(engine::Runtime& runtime)
    : runtime_(runtime), trace_(runtime.Module<engine::Trace>()),
      loaded_(runtime.sceneLoaded.Add([this](const engine::Scene& s) { Record("load", s); })),
      unloaded_(
          runtime.sceneUnloaded.Add([this](const engine::Scene& s) { Record("unload", s); })) {}

SceneLoadTrace::~SceneLoadTrace() {
    // Both handlers capture this, so they must be gone before the object is; a later scene event
    // would otherwise call into a destroyed module.
    runtime_.sceneLoaded.Remove(loaded_);
    runtime_.sceneUnloaded.Remove(unloaded_);
}

void SceneLoadTrace::Record(const char* op, const engine::Scene& scene) {
    if (!trace_.Enabled()) return;
    engine::Trace::Record fields;
    fields["op"] = op;
    fields["index"] = scene.buildIndex();
    trace_.Write("scene", std::move(fields));
}

} // namespace game
