#pragma once
// The log console's model: the newest entries in a ring of fixed capacity (the oldest dropped
// first), a visible flag for the tester key, and listeners (such as the trace) that see every
// entry as it arrives, including the ones the ring no longer keeps.

#include "engine/platform/console/console_entry.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class LogConsole {
  public:
    using Listener = std::function<void(const ConsoleEntry&)>;

    // Names one added listener; a default token names none.
    class ListenerToken {
      public:
        ListenerToken() = default;
        bool Valid() const { return id_ != 0; }
        friend bool operator==(ListenerToken, ListenerToken) = default;

      private:
        friend class LogConsole;
        explicit ListenerToken(std::uint64_t id) : id_(id) {}
        std::uint64_t id_ = 0;
    };

    // A capacity of 0 keeps nothing; listeners still see each entry.
    explicit LogConsole(std::size_t capacity);

    // Keeps the entry (dropping the oldest when full), then tells every listener, in the order
    // they were added. A listener may add entries or add and remove listeners: one removed
    // during the call is not called, one added during it is called from the next entry on.
    void Add(ConsoleEntry entry);
    void Clear();

    const std::deque<ConsoleEntry>& Entries() const { return entries_; } // oldest first
    std::size_t Capacity() const { return capacity_; }
    std::uint64_t DroppedCount() const { return dropped_; }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    void ToggleVisible() { visible_ = !visible_; }

    // An empty listener is not added and gets an invalid token.
    ListenerToken AddListener(Listener listener);
    // False when the token names no current listener.
    bool RemoveListener(ListenerToken token);
    std::size_t ListenerCount() const { return listeners_.size(); }

  private:
    using Entry = std::pair<std::uint64_t, std::shared_ptr<const Listener>>;

    bool IsListening(std::uint64_t id) const;

    std::size_t capacity_;
    std::deque<ConsoleEntry> entries_;
    std::uint64_t dropped_ = 0;
    bool visible_ = false;
    std::vector<Entry> listeners_;
    std::uint64_t next_id_ = 1;
};

} // namespace engine
