/*
 * Serves level, reload and store requests by swapping the scenes above the main one. The public
 * calls only queue a request; a single coroutine, Pump, takes the requests in order and awaits one
 * loading routine at a time. The queued routines share currentScene_ and loaded_, which works
 * because no two of them overlap.
 */
#include "game/core/SceneLevelsProvider.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/runtime.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"

#include <algorithm>

namespace game {

namespace {
bool FirstLevelComplete() {
    const SaveLoadData* data = SLS::Data();
    return data && data->Game.IsFirstLevelComplete.Value();
}
} // namespace

int SceneLevelsProvider::LevelsCount() const {
    // A build of 7 scenes has 5 levels; a build of one scene would give -1 and is held at 0.
    return std::max(0, runtime().sceneCountInBuildSettings() - 2);
}

void SceneLevelsProvider::LoadLevel(int number) {
    if (number < 0 || number >= LevelsCount()) {
        engine::log::Error(
            "SceneLevelsProvider.LoadLevel: level {} is not in the build ({} level scenes)", number,
            LevelsCount());
        return;
    }
    // With a single level scene there is no second one to show instead of the first.
    if (number == 0 && LevelsCount() >= 2 && FirstLevelComplete()) number = 1;
    Enqueue({Request::Level, number});
}

void SceneLevelsProvider::Reload() {
    Enqueue({Request::Reload, 0});
}

void SceneLevelsProvider::LoadStore() {
    Enqueue({Request::Store, 0});
}

void SceneLevelsProvider::Enqueue(Pending pending) {
    // The request goes in before the pump is looked at: a running pump finds it in its loop, and a
    // new one is started only when the last has finished.
    pending_.push_back(pending);
    if (pump_.IsDone()) pump_ = StartRoutine(Pump());
}

engine::Routine SceneLevelsProvider::Pump() {
    while (!pending_.empty()) {
        // Copied out, since pop_front destroys the element and the values are still needed while
        // the load is awaited.
        const Pending next = pending_.front();
        pending_.pop_front();
        switch (next.request) {
        case Request::Level:
            co_await LevelLoading(next.number);
            break;
        case Request::Reload:
            co_await ReloadLoading();
            break;
        case Request::Store:
            co_await StoreLoading();
            break;
        }
    }
}

engine::Routine SceneLevelsProvider::LevelLoading(int number) {
    co_await UnloadAdditionalScenes(1);
    // Level 0 is build index 1, because the main scene holds index 0. Set before the load, so a
    // reload after a failed load tries the same scene again.
    currentScene_ = number + 1;
    co_await SceneLoading();
    co_await engine::WaitNextFrame{};
    // loaded_ still belongs to this request after the extra frame, because the pump has not moved
    // on to the next one.
    if (loaded_) OnLevelLoaded.Raise();
}

engine::Routine SceneLevelsProvider::ReloadLoading() {
    if (currentScene_ < 1) {
        engine::log::Warning("SceneLevelsProvider.Reload: no level has been loaded yet");
        co_return;
    }
    // When the level's scene is not present there is nothing to unload, and the load follows
    // directly.
    if (engine::Scene* scene = runtime().GetSceneByBuildIndex(currentScene_))
        co_await runtime().UnloadSceneAsync(*scene);
    co_await SceneLoading();
    co_await engine::WaitNextFrame{};
    if (loaded_) OnLevelLoaded.Raise();
}

engine::Routine SceneLevelsProvider::StoreLoading() {
    // With only the main scene in the build this is 0, the main scene itself, which must not be
    // loaded on top.
    const int store = runtime().sceneCountInBuildSettings() - 1;
    if (store < 1) {
        engine::log::Error("SceneLevelsProvider.LoadStore: the build has no store scene");
        co_return;
    }
    co_await UnloadAdditionalScenes(1);
    const engine::SceneOperation load = runtime().LoadSceneAsync(store);
    co_await load;
    // currentScene_ is left alone, so it goes on naming the last level, and no OnLevelLoaded is
    // raised for the store.
    if (load.Succeeded()) ActivateNewScene();
    co_await engine::WaitNextFrame{};
}

engine::Routine SceneLevelsProvider::SceneLoading() {
    const engine::SceneOperation load = runtime().LoadSceneAsync(currentScene_);
    co_await load;
    loaded_ = load.Succeeded();
    if (loaded_) ActivateNewScene();
}

engine::Routine SceneLevelsProvider::UnloadAdditionalScenes(int from) {
    // The count is read again after each unload, which shifts the later scenes down: unloading
    // at the same position every time takes all of them.
    while (runtime().sceneCount() > from) {
        const engine::SceneOperation unload =
            runtime().UnloadSceneAsync(runtime().GetSceneAt(from));
        co_await unload;
        // After a failed unload the scene count may not have dropped, and the loop could ask for
        // the same scene forever.
        if (!unload.Succeeded()) co_return; // already going, or refused (logged by the runtime)
    }
}

engine::Routine SceneLevelsProvider::TestSceneLoading() {
    co_await UnloadAdditionalScenes(2);
    if (runtime().sceneCount() < 2) co_return;
    // Read before the unload, after which position 1 no longer stands for this scene.
    const int buildIndex = runtime().GetSceneAt(1).buildIndex();
    co_await runtime().UnloadSceneAsync(runtime().GetSceneAt(1));
    const engine::SceneOperation load = runtime().LoadSceneAsync(buildIndex);
    co_await load;
    if (load.Succeeded()) ActivateNewScene();
    co_await engine::WaitNextFrame{};
}

void SceneLevelsProvider::ActivateNewScene() {
    // Position 0 is the main scene, so a scene loaded after everything above it was cleared lands
    // at position 1.
    if (activateNewScene && runtime().sceneCount() > 1)
        runtime().SetActiveScene(runtime().GetSceneAt(1));
}

} // namespace game
