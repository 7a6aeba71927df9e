#pragma once
// A group of subscriptions that end together: a component that listens to several events adds
// its handlers through one group and drops them all in one place, with Clear() or when the
// group goes (it is a member, so that is when its component goes). An event that no longer
// exists by then is skipped.
//
//   void OnEnable() override {
//       subscriptions_.Add(ads.rewardedVideoClosed, this, &Front::OnClosed)
//                     .Add(ads.rewardedVideoRewarded, this, &Front::OnRewarded);
//   }
//   void OnDisable() override { subscriptions_.Clear(); }
//
// Works with any event type that has Add, Remove and LifeOf like Event<Args...>.

#include "engine/core/ref.hpp"
#include "engine/events/event.hpp"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Subscriptions {
  public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    // Adds a member function of an object (bound to it as the event binds it).
    template <class E, class T, class Method>
    Subscriptions& Add(E& event, T* target, Method method) {
        event.Add(target, method);
        entries_.push_back(
            {event.LifeOf(), [&event, target, method] { event.Remove(target, method); }});
        return *this;
    }

    // Adds a plain callable, dropped as well once `owner` (when given) is destroyed.
    template <class E, class F>
    Subscriptions& Add(E& event, F&& handler, const Object* owner = nullptr) {
        const EventToken token = event.Add(std::forward<F>(handler), owner);
        entries_.push_back({event.LifeOf(), [&event, token] { event.Remove(token); }});
        return *this;
    }

    // Removes every handler the group added, the last added first.
    void Clear() {
        auto entries = std::move(entries_);
        entries_.clear();
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (!it->event.expired()) it->remove();
    }
    std::size_t Count() const { return entries_.size(); }

  private:
    struct Entry {
        std::weak_ptr<const LifeToken> event;
        std::function<void()> remove;
    };
    std::vector<Entry> entries_;
};

} // namespace engine
