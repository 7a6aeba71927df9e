#pragma once
// The runtime: the loaded scenes, the component lifecycle and the frame loop.
// One frame, in this order (docs/runtime.md says it in full):
//   1 input hooks; 2 fixed steps (FixedUpdate, physics hooks); 3 Start; 4 Update;
//   5 routines waiting for a frame, seconds or a condition; 6 tween hooks; 7 animation hooks;
//   8 LateUpdate, then late hooks (camera rig); 9 render hooks; 10 end-of-frame routines;
//   11 deferred destruction, then scene load and unload progress.

#include "engine/core/random.hpp"
#include "engine/events/event.hpp"
#include "engine/routines/routine_runner.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_operation.hpp"
#include "engine/scene/template.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/time.hpp"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

enum class Stage { Input, PhysicsStep, Tweens, Animation, Late, Render, Count };

using SceneBuilder = std::function<void(Scene&)>;

class Runtime {
  public:
    explicit Runtime(std::unique_ptr<FrameClock> clock = std::make_unique<FixedClock>(),
                     std::uint64_t seed = 0);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    RoutineRunner& routines() { return routines_; }
    const RoutineRunner& routines() const { return routines_; }

    // --- the frame loop
    void Step();
    void Run(int frames) {
        for (int i = 0; i < frames && !quitRequested_; ++i)
            Step();
    }
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // --- the program's life, for what must not be lost (a save waiting for its time)
    // The program calls these: NotifyPaused(true) when it stops stepping frames because it went
    // to the background (minimised, hidden, unfocused), false when it steps again; `paused` is
    // raised on each change only. NotifyQuitting() when its run ends, whatever ended it, while
    // everything still exists; `quitting` is raised the first time only.
    void NotifyPaused(bool paused);
    bool Paused() const { return paused_; }
    void NotifyQuitting();
    Event<bool> paused;
    Event<> quitting;
    // Hooks for the runtime's modules at their steps of the frame, called in order added.
    EventToken AddStageHook(Stage stage, std::function<void()> hook);
    void RemoveStageHook(Stage stage, EventToken token);

    // --- modules: one instance per runtime of each type. A program makes its modules at
    // start-up, in a fixed order (engine/modules/runtime_modules.hpp), then seals the list;
    // within a frame step, hooks run in the order they were added, so in module order.
    // Makes T(Runtime&, args...) now; a type already made is refused (logged) and kept.
    template <class T, class... Args> T& AddModule(Args&&... args);
    // The module of type T. One not made yet is made here (tests and tools may rely on that);
    // once the list is sealed that is a fault of the start-up code, logged with the type.
    template <class T> T& Module();
    template <class T> T* FindModule() const;
    void SealModules() { modulesSealed_ = true; }
    bool ModulesSealed() const { return modulesSealed_; }
    // The modules' types in the order they were made.
    const std::vector<std::type_index>& ModuleTypes() const { return moduleOrder_; }

    // --- scenes
    void AddSceneToBuild(std::string name, SceneBuilder builder);
    int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
    const std::string& SceneNameInBuild(int buildIndex) const;
    // Loads at once (the first scene at start-up); nullptr for an unknown build index or a
    // builder that throws (a scene that cannot be built is not loaded; its message is logged).
    Scene* LoadSceneNow(int buildIndex);
    // Additive: completes in the next frame's last step.
    SceneOperation LoadSceneAsync(int buildIndex);
    SceneOperation UnloadSceneAsync(Scene& scene);
    SceneOperation UnloadSceneAsync(int buildIndex);
    int sceneCount() const { return static_cast<int>(loaded_.size()); }
    Scene& GetSceneAt(int position) const {
        return *loaded_.at(static_cast<std::size_t>(position));
    }
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene* activeScene() const { return active_; }
    bool SetActiveScene(Scene& scene);
    // Raised when a load or an unload completes (the trace records them).
    Event<const Scene&> sceneLoaded;
    Event<const Scene&> sceneUnloaded;

    // --- objects
    // A new root object in the active scene.
    GameObject& CreateObject(std::string name);
    GameObject& Instantiate(const Template& tmpl, GameObject* parent = nullptr);
    // A deep copy of an object tree; components are copied through Component::Clone.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Deferred to the end of the frame: disabling, then destruction callbacks; children go
    // with their parent.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Keeps the object's whole tree alive across scene changes.
    void DontDestroyOnLoad(GameObject& object);
    Scene& persistentScene() { return *persistent_; }

    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // An active object by name.
    GameObject* Find(std::string_view name) const;
    // Calls fn on every object of the loaded scenes and the persistent holder, parents first.
    void ForEachObject(const std::function<void(GameObject&)>& fn) const;

    // --- used by GameObject and Component
    void OnComponentAttached(Component& component);
    void RefreshHierarchy(GameObject& root);
    void RefreshComponent(Component& component);
    void DetachHooks(Component& component);

  private:
    struct HookList {
        std::vector<Component*> items;
        bool holes = false;
    };
    struct PendingScene {
        std::shared_ptr<SceneOperation::State> op;
        int buildIndex;
        Scene* target; // unloads
        std::int64_t requestedFrame;
    };

    void RunHooks(Stage stage);
    void RunStarts();
    void RunHookList(HookList& list, void (Component::*callback)());
    void FlushDestruction();
    void ProgressScenes();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void ReleaseTree(GameObject& object);
    void CompactHooks();
    // nullptr when the builder threw: the scene is dropped whole and the load fails.
    Scene* BuildScene(int buildIndex);
    void DestroyScene(Scene& scene);
    void BeginActivationBatch() { ++batchDepth_; }
    void EndActivationBatch();

    Time time_;
    std::unique_ptr<FrameClock> clock_;
    Random random_;
    RoutineRunner routines_{time_};
    bool quitRequested_ = false;
    bool paused_ = false;
    bool quitting_ = false;

    std::vector<std::pair<std::string, SceneBuilder>> buildList_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::vector<PendingScene> pendingScenes_;

    HookList hookLists_[3];
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> startSpare_; // the last batch's storage, for the next
    std::vector<Ref<Component>> batchQueue_;
    int batchDepth_ = 0;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;

    std::vector<Event<>> stageHooks_;

    void LogModuleFault(const char* what, const std::type_info& type) const;

    std::vector<std::type_index> moduleOrder_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> modules_;
    bool modulesSealed_ = false;
    bool tearingDown_ = false;
};

template <class T, class... Args> T& Runtime::AddModule(Args&&... args) {
    const std::type_index key(typeid(T));
    if (auto it = modules_.find(key); it != modules_.end()) {
        LogModuleFault("is made twice; the first one is kept", typeid(T));
        return *static_cast<T*>(it->second.get());
    }
    if (modulesSealed_) LogModuleFault("is made after start-up", typeid(T));
    auto made = std::make_shared<T>(*this, std::forward<Args>(args)...);
    T& ref = *made;
    modules_.emplace(key, std::move(made));
    moduleOrder_.push_back(key);
    return ref;
}

template <class T> T& Runtime::Module() {
    if (auto it = modules_.find(std::type_index(typeid(T))); it != modules_.end())
        return *static_cast<T*>(it->second.get());
    return AddModule<T>();
}

template <class T> T* Runtime::FindModule() const {
    const auto it = modules_.find(std::type_index(typeid(T)));
    return it == modules_.end() ? nullptr : static_cast<T*>(it->second.get());
}

template <class T> std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    ForEachObject([&](GameObject& o) {
        if (o.IsDestroyed() || (!includeInactive && !o.activeInHierarchy())) return;
        for (T* t : o.GetComponents<T>())
            out.push_back(t);
    });
    return out;
}

template <class T> T* Runtime::FindObjectOfType(bool includeInactive) const {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

} // namespace engine
