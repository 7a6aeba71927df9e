#pragma once
// Multicast events. Adding a component's member function twice calls it twice and removing it
// takes the last match, like a multicast delegate. A raise calls the handlers as they stood when
// it began, in subscription order: handlers added during the raise wait for the next one,
// handlers removed during it are still called by it (they were in its snapshot). Handlers bound
// to a component are dropped once that component is destroyed.

#include "engine/core/ref.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
// Handlers held by every event of the process (the runtime's census reads it). Atomic only so
// that an event owned off the main thread cannot tear it.
inline std::atomic<std::size_t> heldEventHandlers{0};
} // namespace detail

// Handlers the process's events hold, including removed or orphaned ones not yet swept.
inline std::size_t HeldEventHandlers() {
    return detail::heldEventHandlers.load(std::memory_order_relaxed);
}

// Identifies a callable added without an owner, for removal.
struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <class... Args> class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // An event is a field of its owner; copying one would duplicate subscriptions silently.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { detail::heldEventHandlers -= entries_.size(); }

    // Adds a member function of an object; the pair is its identity for Remove.
    template <class T, class Method> void Add(T* target, Method method) {
        Entry e = MakeEntry([target, method](Args... a) { (target->*method)(a...); });
        e.target = target;
        e.method = KeyOf(method);
        if constexpr (std::is_base_of_v<Object, T>) {
            e.life = target->LifeOf();
            e.bound = true;
        }
        Hold(std::move(e));
    }

    // Removes the last added match of the pair; does nothing when there is none.
    template <class T, class Method> void Remove(T* target, Method method) {
        const auto key = KeyOf(method);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if ((*it)->removedAt == kLive && (*it)->target == target && (*it)->method == key) {
                Retire(**it);
                return;
            }
        }
    }

    // Adds a plain callable; keep the token to remove it. When `owner` is given, the handler is
    // dropped once the owner is destroyed.
    EventToken Add(Handler handler, const Object* owner = nullptr) {
        Entry e = MakeEntry(std::move(handler));
        const EventToken token{++lastToken_};
        e.token = token.id;
        if (owner) {
            e.life = owner->LifeOf();
            e.bound = true;
        }
        Hold(std::move(e));
        return token;
    }

    void Remove(EventToken token) {
        for (auto& e : entries_) {
            if (e->removedAt == kLive && token.id != 0 && e->token == token.id) {
                Retire(*e);
                return;
            }
        }
    }

    void Raise(Args... args) {
        if (entries_.empty()) return;
        const std::uint64_t now = ++clock_;
        const std::size_t count = entries_.size();
        ++raising_;
        struct Done {
            Event& ev;
            ~Done() {
                if (--ev.raising_ == 0) ev.Compact();
            }
        } done{*this};
        for (std::size_t i = 0; i < count; ++i) {
            // Entries live on the heap: a handler that adds one may grow the vector, but the
            // entry itself stays put, and nothing is erased until the outermost raise ends.
            const Entry& e = *entries_[i];
            if (e.addedAt >= now || e.removedAt < now) continue;
            if (e.bound && e.life.expired()) continue;
            e.handler(args...);
        }
    }

    // Live handlers (those not removed, whose owner is alive).
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
                return e->removedAt == kLive && !(e->bound && e->life.expired());
            }));
    }
    bool Empty() const { return Count() == 0; }
    // Expires when the event goes, so a subscription group can tell it no longer exists.
    std::weak_ptr<const LifeToken> LifeOf() const {
        if (!life_) life_ = std::make_shared<LifeToken>();
        return life_;
    }
    void Clear() {
        for (auto& e : entries_)
            if (e->removedAt == kLive) Retire(*e);
    }

  private:
    static constexpr std::uint64_t kLive = UINT64_MAX;
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Entry {
        Handler handler;
        const void* target = nullptr;
        MethodKey method{};
        std::uint64_t token = 0;
        std::weak_ptr<const LifeToken> life;
        bool bound = false;
        std::uint64_t addedAt = 0;
        std::uint64_t removedAt = kLive;
    };

    template <class Method> static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodKey), "member pointer too large");
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }

    Entry MakeEntry(Handler h) {
        Entry e;
        e.handler = std::move(h);
        e.addedAt = clock_;
        return e;
    }

    void Hold(Entry e) {
        entries_.push_back(std::make_unique<Entry>(std::move(e)));
        ++detail::heldEventHandlers;
    }

    void Retire(Entry& e) {
        e.removedAt = ++clock_;
        if (raising_ == 0) Compact();
    }

    void Compact() {
        detail::heldEventHandlers -= std::erase_if(entries_, [](const auto& e) {
            return e->removedAt != kLive || (e->bound && e->life.expired());
        });
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t clock_ = 0;
    std::uint64_t lastToken_ = 0;
    int raising_ = 0;
    mutable std::shared_ptr<LifeToken> life_; // made on first use
};

} // namespace engine
