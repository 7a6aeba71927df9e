#pragma once
// A step of a chain of timed routines: each step starts when the one before it has ended.
// Built by the chained forms of CoroutineTemplate; a.Then(b) (or b.Inherit(a)) links b after a.
// A step makes its routine only when its turn comes, and the running routine keeps the rest of
// the chain alive, so dropping the head does not cut a chain short.

#include "game/core/CoroutineItem.hpp"

#include <functional>
#include <memory>

namespace game {

class CoroutineChainItem : public CoroutineItem,
                           public std::enable_shared_from_this<CoroutineChainItem> {
  public:
    // Makes the step's routine; the routine calls `finished` once when it has run to its end.
    using Body = std::function<engine::Routine(std::function<void()> finished)>;

    CoroutineChainItem(engine::Component& owner, Body body);

    // Links `next` after this step and returns it, so chains read a->Then(b)->Then(c).
    std::shared_ptr<CoroutineChainItem> Then(std::shared_ptr<CoroutineChainItem> next);
    // Links this step after `parent` and returns this step.
    std::shared_ptr<CoroutineChainItem> Inherit(const std::shared_ptr<CoroutineChainItem>& parent);

    const std::shared_ptr<CoroutineChainItem>& next() const { return next_; }
    std::shared_ptr<CoroutineChainItem> parent() const { return parent_.lock(); }
    // The first step of the chain this step belongs to.
    std::shared_ptr<CoroutineChainItem> Head();

    // Runs this step, then the ones linked after it.
    void Start() override;
    // Stops this step and keeps the steps after it from starting.
    void StopChain();

  private:
    Body body_;
    std::shared_ptr<CoroutineChainItem> next_;
    std::weak_ptr<CoroutineChainItem> parent_;
    bool cancelled_ = false;
};

} // namespace game
