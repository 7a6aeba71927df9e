/*
 * Links steps forward by owning pointers and back by weak ones, and starts each later step from
 * the `finished` callback of the one before. Steps must be held by shared_ptr, as linking and
 * starting both take a pointer from `this`.
 */
#include "game/core/CoroutineChainItem.hpp"

namespace game {

CoroutineChainItem::CoroutineChainItem(engine::Component& owner, Body body)
    : CoroutineItem(owner), body_(std::move(body)) {}

std::shared_ptr<CoroutineChainItem>
CoroutineChainItem::Then(std::shared_ptr<CoroutineChainItem> next) {
    if (!next || next.get() == this) return next;
    next->parent_ = weak_from_this();
    next_ = std::move(next);
    return next_;
}

std::shared_ptr<CoroutineChainItem>
CoroutineChainItem::Inherit(const std::shared_ptr<CoroutineChainItem>& parent) {
    auto self = shared_from_this();
    if (parent && parent != self) parent->Then(self);
    return self;
}

std::shared_ptr<CoroutineChainItem> CoroutineChainItem::Head() {
    auto item = shared_from_this();
    while (auto up = item->parent())
        item = std::move(up);
    return item;
}

void CoroutineChainItem::Start() {
    if (started_ || cancelled_ || !body_) return;
    // The routine holds the step (and so the rest of the chain) until it ends.
    auto finished = [self = shared_from_this()] {
        // Looks up `next_` only now, so a step linked while this one runs still follows it.
        if (self->next_ && !self->cancelled_) self->next_->Start();
    };
    Launch(body_(std::move(finished)));
}

void CoroutineChainItem::StopChain() {
    for (CoroutineChainItem* item = this; item; item = item->next_.get()) {
        // The flag also blocks steps not yet started, where Stop() alone would not.
        item->cancelled_ = true;
        item->Stop();
    }
}

} // namespace game
