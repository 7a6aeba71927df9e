#include "engine/platform/console/log_console.hpp"

#include <algorithm>

namespace engine {

LogConsole::LogConsole(std::size_t capacity) : capacity_(capacity) {}

void LogConsole::Add(ConsoleEntry entry) {
    // Listeners get their own copy: one that adds entries may drop this one from the ring.
    const ConsoleEntry arrived = entry;
    if (capacity_ > 0) {
        if (entries_.size() == capacity_) {
            entries_.pop_front();
            ++dropped_;
        }
        entries_.push_back(std::move(entry));
    } else {
        ++dropped_;
    }

    // A snapshot, so that listeners may change the list while it is walked.
    const std::vector<Entry> snapshot = listeners_;
    for (const auto& [id, listener] : snapshot)
        if (IsListening(id)) (*listener)(arrived);
}

void LogConsole::Clear() {
    entries_.clear();
}

LogConsole::ListenerToken LogConsole::AddListener(Listener listener) {
    if (!listener) return {};
    const std::uint64_t id = next_id_++;
    listeners_.emplace_back(id, std::make_shared<const Listener>(std::move(listener)));
    return ListenerToken(id);
}

bool LogConsole::RemoveListener(ListenerToken token) {
    const auto found = std::find_if(listeners_.begin(), listeners_.end(),
                                    [&](const Entry& e) { return e.first == token.id_; });
    if (!token.Valid() || found == listeners_.end()) return false;
    listeners_.erase(found);
    return true;
}

bool LogConsole::IsListening(std::uint64_t id) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Entry& e) { return e.first == id; });
}

} // namespace engine
