/*
 * Hands a kept routine to its owner component at most once and holds the handle that can stop it.
 */
#include "game/core/CoroutineItem.hpp"

namespace game {

CoroutineItem::CoroutineItem(engine::Component& owner, engine::Routine routine, bool start)
    : owner_(&owner), routine_(std::move(routine)) {
    if (start) Start();
}

void CoroutineItem::Start() {
    if (started_ || !routine_.Valid()) return;
    Launch(std::move(routine_));
}

void CoroutineItem::Launch(engine::Routine routine) {
    engine::Component* owner = owner_.Get();
    if (!owner) return;
    // Set only with a live owner, so IsStarted() stays false otherwise.
    started_ = true;
    handle_ = owner->StartRoutine(std::move(routine));
}

void CoroutineItem::Stop() {
    handle_.Stop();
}

} // namespace game
