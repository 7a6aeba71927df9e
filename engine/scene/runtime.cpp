/*
 * Drives the frame and the component lifecycle. Step() runs each frame's work in a fixed order,
 * while attaching a component or changing an object's active state leads to RefreshComponent,
 * which compares the wanted state with the component's flags and calls Awake, OnEnable or
 * OnDisable to close the gap. Start goes through startQueue_, and Destroy() only fills queues that
 * are emptied near the end of the frame. The hook lists hold raw component pointers and each
 * component remembers its slots, so the two must change together. Instantiate opens an activation
 * batch, which holds back waking until the new tree is complete.
 */
#include "engine/scene/runtime.hpp"

#include "engine/core/log.hpp"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine {

namespace {
constexpr int kUpdateList = 0;
constexpr int kLateList = 1;
constexpr int kFixedList = 2;
// Indexed by the three list constants above, so the order here must match their values.
constexpr std::uint8_t kHookBits[3] = {hooks::kUpdate, hooks::kLateUpdate, hooks::kFixedUpdate};

// Depth first, parent before children: a root A with children B and C, where B has child D, is
// visited as A, B, D, C.
void Walk(GameObject& o, const std::function<void(GameObject&)>& fn) {
    fn(o);
    // Index loop: a callback may add children, which are then visited too.
    for (std::size_t i = 0; i < o.childCount(); ++i)
        Walk(o.child(i), fn);
}
} // namespace

// The persistent scene is kept out of loaded_ and has build index -1, so lookups by build index do
// not find it. There is one stage hook event for each Stage value before Count.
Runtime::Runtime(std::unique_ptr<FrameClock> clock, std::uint64_t seed)
    : clock_(std::move(clock)), random_(seed),
      persistent_(std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1)),
      stageHooks_(static_cast<std::size_t>(Stage::Count)) {
    // Routine owners are passed around as void pointers. The cast back is valid only if the
    // pointer started as a Component*, so routines must be started with exactly that type.
    routines_.SetOwnerNamer(
        [](const void* owner) { return static_cast<const Component*>(owner)->DebugName(); });
}

Runtime::~Runtime() {
    tearingDown_ = true;
    // Scenes go first (their destruction callbacks may still use modules), newest first.
    while (!loaded_.empty()) {
        // Destroyed while still in loaded_, so callbacks that walk the loaded scenes can still
        // find it.
        DestroyScene(*loaded_.back());
        loaded_.pop_back();
    }
    DestroyScene(*persistent_);
    persistent_.reset();
    // Reverse order of creation: a module that uses an earlier one can still reach it while being
    // destroyed.
    for (auto it = moduleOrder_.rbegin(); it != moduleOrder_.rend(); ++it)
        modules_.erase(*it);
}

void Runtime::LogModuleFault(const char* what, const std::type_info& type) const {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it has to be released with free, not delete.
    // If demangling fails, the raw type name is logged.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    log::Error("runtime: module {} {}", status == 0 && name ? name.get() : type.name(), what);
}

// ---------------------------------------------------------------- the program's life

void Runtime::NotifyPaused(bool isPaused) {
    if (isPaused == paused_) return;
    // Set before raising, so a handler that asks Paused() sees the new state and a repeated call
    // from a handler returns at once.
    paused_ = isPaused;
    paused.Raise(isPaused);
}

void Runtime::NotifyQuitting() {
    if (quitting_) return;
    quitting_ = true;
    quitting.Raise();
}

// ---------------------------------------------------------------- frame loop

EventToken Runtime::AddStageHook(Stage stage, std::function<void()> hook) {
    return stageHooks_[static_cast<std::size_t>(stage)].Add(std::move(hook));
}

void Runtime::RemoveStageHook(Stage stage, EventToken token) {
    stageHooks_[static_cast<std::size_t>(stage)].Remove(token);
}

void Runtime::RunHooks(Stage stage) {
    stageHooks_[static_cast<std::size_t>(stage)].Raise();
}

void Runtime::Step() {
    time_.BeginFrame(clock_->NextFrameSeconds());

    RunHooks(Stage::Input);

    // May be zero, in which case the frame has no FixedUpdate. With 2 steps the order is
    // FixedUpdate, physics, FixedUpdate, physics.
    const int steps = time_.TakeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        time_.SetInFixedStep(true);
        RunHookList(hookLists_[kFixedList], &Component::FixedUpdate);
        RunHooks(Stage::PhysicsStep);
        time_.SetInFixedStep(false);
    }

    // Runs after the fixed steps and before Update: a new component gets Start and then Update in
    // the same frame, but its first FixedUpdate comes in a later frame.
    RunStarts();
    RunHookList(hookLists_[kUpdateList], &Component::Update);
    routines_.ResumeFrameWaits();
    RunHooks(Stage::Tweens);
    RunHooks(Stage::Animation);
    RunHookList(hookLists_[kLateList], &Component::LateUpdate);
    RunHooks(Stage::Late);
    RunHooks(Stage::Render);
    routines_.ResumeEndOfFrame();
    FlushDestruction();
    ProgressScenes();
    // Has to come last, since destruction and scene unloading above leave holes, and no walk over
    // the lists may be running when slots move.
    CompactHooks();
}

void Runtime::RunHookList(HookList& list, void (Component::*callback)()) {
    // Components added during the walk are appended and wait for the next frame; removed ones
    // leave a null hole that is compacted at the end of the frame.
    const std::size_t count = list.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read again through the list at each step, because a callback that adds a component can
        // make the vector reallocate.
        Component* c = list.items[i];
        if (c && c->live_ && c->started_) (c->*callback)();
    }
}

void Runtime::RunStarts() {
    // Components of inactive objects wait here frame after frame (hidden costume parts, closed
    // screens): they are moved, not copied, and both lists keep their storage.
    std::vector<Ref<Component>> batch = std::move(startSpare_);
    batch.clear();
    // The queue takes over the spare's empty storage, so components enabled during a Start() below
    // land there and wait for the next frame.
    batch.swap(startQueue_);
    for (auto& ref : batch) {
        Component* c = ref.Get();
        // A component can be queued twice: enabled, disabled and enabled again before its Start
        // leaves two entries. The first one starts it and the second is dropped here.
        if (!c || c->started_ || c->destroyed_) continue;
        if (!c->live_) {
            startQueue_.push_back(std::move(ref)); // starts once it is enabled and active
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    batch.clear();
    startSpare_ = std::move(batch);
}

void Runtime::CompactHooks() {
    for (int l = 0; l < 3; ++l) {
        HookList& list = hookLists_[l];
        if (!list.holes) continue;
        std::size_t out = 0;
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            Component* c = list.items[i];
            if (!c) continue;
            // Keeps the order and renumbers the slots: [A, null, C] becomes [A, C] and C's slot
            // goes from 2 to 1. With a stale slot, DetachHooks would clear another component's
            // entry.
            c->hookSlot_[l] = static_cast<std::int32_t>(out);
            list.items[out++] = c;
        }
        list.items.resize(out);
        list.holes = false;
    }
}

// ---------------------------------------------------------------- lifecycle

void Runtime::OnComponentAttached(Component& c) {
    for (int l = 0; l < 3; ++l) {
        if (!(c.hooks_ & kHookBits[l])) continue;
        c.hookSlot_[l] = static_cast<std::int32_t>(hookLists_[l].items.size());
        hookLists_[l].items.push_back(&c);
    }
    RefreshComponent(c);
}

// Leaves a null in place of erasing, so the other components' slots stay valid and a walk in
// progress is not shifted. A slot of -1 means not listed, which makes a second call harmless.
void Runtime::DetachHooks(Component& c) {
    for (int l = 0; l < 3; ++l) {
        if (c.hookSlot_[l] < 0) continue;
        hookLists_[l].items[static_cast<std::size_t>(c.hookSlot_[l])] = nullptr;
        hookLists_[l].holes = true;
        c.hookSlot_[l] = -1;
    }
}

// Brings one component in line with its enabled flag and its object's active state. Flags are set
// before each callback, so a nested call from inside the callback does not repeat it.
void Runtime::RefreshComponent(Component& c) {
    if (c.destroyed_) return;
    GameObject& o = *c.owner_;
    if (batchDepth_ > 0 && !c.live_ && o.activeInHierarchy_) {
        // Inside a scene build or a template copy: wake once the whole tree exists.
        batchQueue_.emplace_back(c);
        return;
    }
    // Awake needs only an active object: a disabled component on one still gets Awake, but no
    // OnEnable.
    if (o.activeInHierarchy_ && !c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        if (c.destroyed_ || !o.activeInHierarchy_) return;
    }
    // Worked out after Awake, so a component that disables itself there is never made live by this
    // call.
    const bool shouldLive = c.enabled_ && o.activeInHierarchy_ && !o.destroyed_;
    if (shouldLive && !c.live_) {
        c.live_ = true;
        if (!c.started_) startQueue_.emplace_back(c);
        c.OnEnable();
    } else if (!shouldLive && c.live_) {
        c.live_ = false;
        c.OnDisable();
    }
}

void Runtime::EndActivationBatch() {
    // Batches nest, as when a scene builder calls Instantiate. Only the outermost end wakes the
    // queued components.
    if (--batchDepth_ > 0) return;
    std::vector<Ref<Component>> batch;
    // Swapped out first, because an Awake below may instantiate something and fill batchQueue_
    // again. The depth is already zero, so RefreshComponent wakes these instead of queuing them
    // again.
    batch.swap(batchQueue_);
    for (auto& ref : batch)
        if (Component* c = ref.Get()) RefreshComponent(*c);
}

void Runtime::RefreshHierarchy(GameObject& root) {
    // Parents first; an object's callbacks may change the tree, so re-read it as we go.
    std::vector<Ref<GameObject>> order;
    Walk(root, [&](GameObject& o) { order.emplace_back(o); });
    for (auto& ref : order) {
        GameObject* o = ref.Get();
        if (!o || o->destroyed_) continue;
        const bool wasActive = o->activeInHierarchy_;
        o->RefreshActiveInHierarchy();
        // An object whose effective state did not change needs no callbacks, such as a child
        // switched off by itself under a parent that is turned on.
        if (wasActive == o->activeInHierarchy_) continue;
        if (!o->activeInHierarchy_) {
            // Routines end when the object goes inactive, before OnDisable runs. RefreshComponent
            // does not stop them, so disabling a component there leaves its routines running.
            for (auto& c : o->components_)
                routines_.StopAll(c.get());
        }
        // Indexed, since a callback may add components to this object and reallocate the vector.
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            RefreshComponent(*o->components_[i]);
    }
}

// Only queues the object, so it stays usable for the rest of the frame. The flag makes repeated
// calls count once.
void Runtime::Destroy(GameObject& object) {
    if (object.destroyQueued_ || object.destroyed_) return;
    object.destroyQueued_ = true;
    destroyObjects_.emplace_back(object);
}

void Runtime::Destroy(Component& component) {
    if (component.destroyQueued_ || component.destroyed_) return;
    component.destroyQueued_ = true;
    destroyComponents_.emplace_back(component);
}

void Runtime::FlushDestruction() {
    // Destruction callbacks may queue more; run until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Ref<Component>> comps;
        // Components go before objects in each round. The swap lets callbacks queue more work
        // without disturbing the loop.
        comps.swap(destroyComponents_);
        for (auto& ref : comps)
            if (Component* c = ref.Get()) DestroyComponentNow(*c);
        std::vector<Ref<GameObject>> objs;
        objs.swap(destroyObjects_);
        for (auto& ref : objs)
            if (GameObject* o = ref.Get(); o && !o->destroyed_) DestroyNow(*o);
    }
}

// The order is OnDisable, stop routines, OnDestroy, detach, free. OnDestroy is called only if
// Awake was, and the reference is dangling once the erase has run.
void Runtime::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    if (c.live_) {
        c.live_ = false;
        c.OnDisable();
    }
    routines_.StopAll(&c);
    if (c.awoken_) c.OnDestroy();
    c.destroyed_ = true;
    DetachHooks(c);
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

// Two passes: for a parent P with child C the calls are OnDisable on P, OnDisable on C, OnDestroy
// on P, OnDestroy on C. Nothing in the tree is freed between them, so callbacks can still reach
// its other objects.
void Runtime::DestroyNow(GameObject& object) {
    // Callbacks for the whole tree first (parents first), then the memory in one go.
    std::vector<GameObject*> order;
    Walk(object, [&](GameObject& o) { order.push_back(&o); });
    for (GameObject* o : order) {
        // Set before the object's callbacks, so RefreshComponent can no longer make its components
        // live and the Find functions skip it.
        o->destroyed_ = true;
        for (auto& c : o->components_) {
            if (c->destroyed_) continue;
            if (c->live_) {
                c->live_ = false;
                c->OnDisable();
            }
            routines_.StopAll(c.get());
        }
    }
    for (GameObject* o : order)
        for (auto& c : o->components_) {
            if (c->destroyed_) continue;
            if (c->awoken_) c->OnDestroy();
            c->destroyed_ = true;
            routines_.StopAll(c.get()); // one started from OnDestroy
        }
    ReleaseTree(object);
}

void Runtime::ReleaseTree(GameObject& object) {
    // A child is owned by its parent's list and a root by its scene's, so erasing the entry is
    // what frees it.
    auto& list = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    if (it != list.end()) list.erase(it); // ~GameObject detaches hooks and frees the tree
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    // Only roots sit in a scene's list, so the whole tree moves even when a child was passed in.
    while (root->parent_)
        root = root->parent_;
    if (root->scene_ == persistent_.get()) return;
    auto& list = root->scene_->roots_;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == root; });
    if (it == list.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    auto assign = [&](GameObject& o, auto& rec) -> void {
        // Every object needs the new scene. ReleaseTree looks up a root through scene_, and an old
        // value would send it to the wrong list.
        o.scene_ = persistent_.get();
        for (auto& ch : o.children_)
            rec(*ch, rec);
    };
    assign(*owned, assign);
    persistent_->roots_.push_back(std::move(owned));
}

// ---------------------------------------------------------------- objects

GameObject& Runtime::CreateObject(std::string name) {
    // With no active scene, the object goes to the persistent scene and so outlives scene changes.
    Scene* scene = active_ ? active_ : persistent_.get();
    return scene->CreateObject(std::move(name));
}

GameObject& Runtime::Instantiate(const Template& tmpl, GameObject* parent) {
    BeginActivationBatch();
    GameObject& root = parent ? parent->AddChild(tmpl.name) : CreateObject(tmpl.name);
    if (tmpl.build) tmpl.build(root);
    // For an outermost call, Awake and OnEnable run here, before the caller gets the reference;
    // Start waits for RunStarts.
    EndActivationBatch();
    return root;
}

GameObject& Runtime::Instantiate(const GameObject& original, GameObject* parent) {
    BeginActivationBatch();
    auto copy = [&](const GameObject& from, GameObject& to, auto& rec) -> void {
        to.SetTag(from.tag());
        // Set before components are attached, so the copy of an inactive object does not wake
        // them. The effective state is then worked out again, as the copy may have a different
        // parent.
        to.activeSelf_ = from.activeSelf_;
        to.RefreshActiveInHierarchy();
        to.transform().SetLocalPosition(from.transform().localPosition());
        to.transform().SetLocalRotation(from.transform().localRotation());
        to.transform().SetLocalScale(from.transform().localScale());
        for (const auto& c : from.components_) {
            if (c->destroyed_) continue;
            if (auto cloned = c->Clone())
                to.AttachComponent(std::move(cloned), c->hooks_);
            else
                log::Warning("{} cannot be copied; left out of the copy", c->DebugName());
        }
        for (const auto& ch : from.children_)
            if (!ch->destroyed_) rec(*ch, to.AddChild(ch->name()), rec);
    };
    GameObject& root = parent ? parent->AddChild(original.name()) : CreateObject(original.name());
    copy(original, root, copy);
    EndActivationBatch();
    return root;
}

// Scenes are visited in load order and the persistent one last. The index loops allow fn to add
// roots, which are then visited too.
void Runtime::ForEachObject(const std::function<void(GameObject&)>& fn) const {
    for (const auto& scene : loaded_)
        for (std::size_t i = 0; i < scene->roots_.size(); ++i)
            Walk(*scene->roots_[i], fn);
    for (std::size_t i = 0; i < persistent_->roots_.size(); ++i)
        Walk(*persistent_->roots_[i], fn);
}

GameObject* Runtime::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& o) {
        // The walk cannot stop early, so the test on found keeps the first match, and the cost is
        // a full pass over all objects.
        if (!found && !o.destroyed_ && o.activeInHierarchy_ && o.CompareTag(tag)) found = &o;
    });
    return found;
}

std::vector<GameObject*> Runtime::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    ForEachObject([&](GameObject& o) {
        if (!o.destroyed_ && o.activeInHierarchy_ && o.CompareTag(tag)) out.push_back(&o);
    });
    return out;
}

GameObject* Runtime::Find(std::string_view name) const {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& o) {
        if (!found && !o.destroyed_ && o.activeInHierarchy_ && o.name() == name) found = &o;
    });
    return found;
}

} // namespace engine
