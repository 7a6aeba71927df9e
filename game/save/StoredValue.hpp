#pragma once
// An observable saved value. Writing Value with something new stores it, reports the change to
// the record it is bound to (the save component then schedules its throttled save) and raises
// OnValueChanged. Numbers and flags compare by value;
// records and lists compare by identity, as the game relies on: writing a cell's own value
// back is not a change, and code that edits a record or list in place calls SLS::Save() itself.

#include "engine/events/event.hpp"
#include "game/save/RecordSink.hpp"

#include <type_traits>
#include <utility>

namespace game {

template <class T> class StoredValue {
  public:
    StoredValue() : value_() {}
    explicit StoredValue(T initial) : value_(std::move(initial)) {}
    // A copy is a new cell with the same value, no subscribers and no record.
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
        if (record_) record_->ValueChanged();
        OnValueChanged.Raise(value_);
    }

    engine::Event<T> OnValueChanged;

    // Reading a document sets values without saving or raising: see SaveDocument.
    void Load(T value) { value_ = std::move(value); }

    // Set by the record's keeper for every value of the record; unbound, a change saves nothing.
    void BindTo(RecordSink* record) { record_ = record; }

  private:
    T value_;
    RecordSink* record_ = nullptr;
};

} // namespace game
