// The scene half of the runtime: the build list, loading and unloading.
#include "engine/core/log.hpp"
#include "engine/scene/runtime.hpp"

#include <algorithm>

namespace engine {

void Runtime::AddSceneToBuild(std::string name, SceneBuilder builder) {
    buildList_.emplace_back(std::move(name), std::move(builder));
}

const std::string& Runtime::SceneNameInBuild(int buildIndex) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string unknown;
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return unknown;
    return buildList_[static_cast<std::size_t>(buildIndex)].first;
}

Scene* Runtime::GetSceneByBuildIndex(int buildIndex) const {
    for (const auto& s : loaded_)
        if (s->buildIndex() == buildIndex) return s.get();
    return nullptr;
}

bool Runtime::SetActiveScene(Scene& scene) {
    const bool loaded = std::any_of(loaded_.begin(), loaded_.end(),
                                    [&](const auto& s) { return s.get() == &scene; });
    // The persistent scene is not in loaded_, so it cannot be made active. A scene waiting to be
    // unloaded is refused as well, since it is about to be destroyed.
    if (!loaded || scene.unloading_) {
        log::Error("cannot make scene '{}' active: it is not loaded", scene.name());
        return false;
    }
    active_ = &scene;
    return true;
}

// Expects a build index the caller has already checked. The scene joins loaded_ before its builder
// runs, so lookups from inside the builder can find it.
Scene* Runtime::BuildScene(int buildIndex) {
    const auto& [name, builder] = buildList_[static_cast<std::size_t>(buildIndex)];
    loaded_.push_back(std::make_unique<Scene>(*this, name, buildIndex));
    Scene& scene = *loaded_.back();
    // Objects a builder creates without naming a scene land in the scene being built.
    Scene* previousActive = active_;
    active_ = &scene;
    // Components attached by the builder stay asleep until the batch ends, so an Awake can rely on
    // the whole scene being there.
    BeginActivationBatch();
    bool failed = false;
    try {
        if (builder) builder(scene);
    } catch (const std::exception& e) {
        log::Error("scene '{}' (build index {}) was not loaded: {}", name, buildIndex, e.what());
        failed = true;
    }
    if (failed) {
        // Nothing of a half-built scene wakes: drop the batch before it runs.
        batchQueue_.clear();
        --batchDepth_;
        // These components never had Awake, so they are removed without OnDestroy. The scene must
        // be emptied and the queues flushed before pop_back frees it.
        DestroyScene(scene);
        FlushDestruction();
        loaded_.pop_back();
        active_ = previousActive;
        return nullptr;
    }
    // The first scene loaded becomes the active one; later ones leave the active scene as it was.
    // This comes before the batch ends, so objects created without a scene in Awake go to the
    // active scene, not necessarily the new one.
    active_ = previousActive ? previousActive : &scene;
    EndActivationBatch();
    return &scene;
}

Scene* Runtime::LoadSceneNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        log::Error("cannot load scene: build index {} is not in the build ({} scenes)", buildIndex,
                   sceneCountInBuildSettings());
        return nullptr;
    }
    Scene* scene = BuildScene(buildIndex);
    if (scene) sceneLoaded.Raise(*scene);
    return scene;
}

SceneOperation Runtime::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<SceneOperation::State>();
    op->buildIndex = buildIndex;
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        log::Error("cannot load scene: build index {} is not in the build ({} scenes)", buildIndex,
                   sceneCountInBuildSettings());
        // Already done, so a caller waiting on the operation does not wait for a request that was
        // never queued.
        op->done = true;
        return SceneOperation(op);
    }
    pendingScenes_.push_back({op, buildIndex, nullptr, time_.FrameCount()});
    return SceneOperation(op);
}

SceneOperation Runtime::UnloadSceneAsync(int buildIndex) {
    // The same build index can be loaded more than once. Copies already unloading are passed over,
    // so repeated calls take the next one.
    for (const auto& s : loaded_)
        if (s->buildIndex() == buildIndex && !s->unloading_) return UnloadSceneAsync(*s);
    log::Error("cannot unload scene: build index {} is not loaded", buildIndex);
    return SceneOperation();
}

SceneOperation Runtime::UnloadSceneAsync(Scene& scene) {
    auto op = std::make_shared<SceneOperation::State>();
    op->buildIndex = scene.buildIndex();
    const bool loaded = std::any_of(loaded_.begin(), loaded_.end(),
                                    [&](const auto& s) { return s.get() == &scene; });
    if (!loaded || scene.unloading_) {
        log::Error("cannot unload scene '{}': it is not loaded or already unloading", scene.name());
        op->done = true;
        return SceneOperation(op);
    }
    if (loaded_.size() == 1) {
        log::Error("cannot unload scene '{}': it is the only loaded scene", scene.name());
        op->done = true;
        return SceneOperation(op);
    }
    // Marked at once although the work happens in a later frame: this blocks a second unload and
    // stops the scene from being made active meanwhile.
    scene.unloading_ = true;
    pendingScenes_.push_back({op, scene.buildIndex(), &scene, time_.FrameCount()});
    return SceneOperation(op);
}

void Runtime::DestroyScene(Scene& scene) {
    // Roots newest first, as a whole tree each; callbacks may create objects, so loop.
    while (!scene.roots_.empty()) {
        GameObject& root = *scene.roots_.back();
        DestroyNow(root);
    }
}

void Runtime::ProgressScenes() {
    // Requests complete in request order, in the frame after the one that asked.
    std::vector<PendingScene> due;
    std::vector<PendingScene> later;
    for (auto& p : pendingScenes_)
        (p.requestedFrame < time_.FrameCount() ? due : later).push_back(std::move(p));
    // Stored back before any due work runs, so requests made by callbacks below join the new list
    // and wait for a later frame.
    pendingScenes_ = std::move(later);
    for (auto& p : due) {
        if (p.target) {
            Scene& scene = *p.target;
            DestroyScene(scene);
            FlushDestruction();
            auto it = std::find_if(loaded_.begin(), loaded_.end(),
                                   [&](const auto& s) { return s.get() == &scene; });
            // Ownership is held here so that handlers of sceneUnloaded still get a valid, though
            // emptied, scene. It is freed at the end of this block.
            std::unique_ptr<Scene> gone = std::move(*it);
            loaded_.erase(it);
            // If the active scene went away, the one loaded longest takes over.
            if (active_ == gone.get()) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
            p.op->done = true;
            p.op->succeeded = true;
            sceneUnloaded.Raise(*gone);
        } else {
            Scene* scene = BuildScene(p.buildIndex);
            p.op->scene = scene;
            // The operation is completed before the event is raised, so handlers see it as
            // finished. A builder that threw gives done without succeeded.
            p.op->done = true;
            p.op->succeeded = scene != nullptr;
            if (scene) sceneLoaded.Raise(*scene);
        }
    }
}

} // namespace engine
