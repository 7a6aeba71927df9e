#pragma once
// An observable saved value. Writing Value with something new stores it, schedules a throttled
// save (SaveLoadSystem::Save) and raises OnValueChanged. Numbers and flags compare by value;
// records and lists compare by identity, as the game relies on: writing a cell's own value
// back is not a change, and code that edits a record or list in place calls SLS::Save() itself.

#include "engine/events/event.hpp"

#include <type_traits>
#include <utility>

namespace game {

namespace detail {
// The save component's throttled save; nothing when there is no save component.
void ScheduleSave();
} // namespace detail

template <class T> class StoredValue {
  public:
    StoredValue() : value_() {}
    explicit StoredValue(T initial) : value_(std::move(initial)) {}
    // A copy is a new cell with the same value and no subscribers.
    StoredValue(const StoredValue& other) : value_(other.value_) {}
    StoredValue& operator=(const StoredValue&) = delete;

    const T& Value() const { return value_; }
    // Records and lists are edited in place (then saved with SLS::Save()).
    T& Value() requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T>) { return value_; }

    void Value(const T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            if (value == value_) return;
        } else {
            if (&value == &value_) return;
        }
        value_ = value;
        detail::ScheduleSave();
        OnValueChanged.Raise(value_);
    }

    engine::Event<T> OnValueChanged;

    // Reading a document sets values without saving or raising: see SaveDocument.
    void Load(T value) { value_ = std::move(value); }

  private:
    T value_;
};

} // namespace game
