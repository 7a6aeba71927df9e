#pragma once
// The handle of a timed helper's routine: the component it runs on, the routine until it is
// started, and the running routine's handle after. The routine ends with its owner (destroyed
// or deactivated); Stop() ends it early. Neither runs its end action.

#include "engine/core/ref.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"

namespace game {

class CoroutineItem {
  public:
    CoroutineItem() = default;
    // Keeps the routine; starts it on the owner at once when `start` is set.
    CoroutineItem(engine::Component& owner, engine::Routine routine, bool start);
    virtual ~CoroutineItem() = default;
    CoroutineItem(CoroutineItem&&) noexcept = default;
    CoroutineItem& operator=(CoroutineItem&&) noexcept = default;
    CoroutineItem(const CoroutineItem&) = delete;
    CoroutineItem& operator=(const CoroutineItem&) = delete;

    // Starts the kept routine; does nothing when it has already been started (a routine runs
    // once) or when the owner is gone.
    virtual void Start();
    void Stop();

    bool IsStarted() const { return started_; }
    bool IsRunning() const { return started_ && handle_.IsRunning(); }
    engine::Component* owner() const { return owner_.Get(); }

  protected:
    // For chain items, which make their routine when they start.
    explicit CoroutineItem(engine::Component& owner) : owner_(&owner) {}
    void Launch(engine::Routine routine);

    engine::Ref<engine::Component> owner_;
    engine::Routine routine_;
    engine::RoutineHandle handle_;
    bool started_ = false;
};

} // namespace game
