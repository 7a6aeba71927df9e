#pragma once
// A map from scene objects to a small value, stored flat (open addressing, linear probing).
// The canvas walk looks up every element on every press, so the lookup must cost about one
// cache line rather than the bucket-and-node hops of a node-based map.
// What must stay true: pointers to values are valid only until the next Insert or Erase.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

template <class Value> class ObjectTable {
  public:
    // The value of the object, made default when it has none.
    Value& operator[](const GameObject* key) {
        if ((count_ + 1) * 4 > slots_.size() * 3) Grow();
        std::size_t i = Home(key);
        while (slots_[i].key && slots_[i].key != key)
            i = (i + 1) & mask_;
        if (!slots_[i].key) {
            slots_[i].key = key;
            slots_[i].value = Value{};
            ++count_;
        }
        return slots_[i].value;
    }

    Value* Find(const GameObject* key) {
        if (slots_.empty()) return nullptr;
        for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
            if (slots_[i].key == key) return &slots_[i].value;
            if (!slots_[i].key) return nullptr;
        }
    }
    const Value* Find(const GameObject* key) const {
        return const_cast<ObjectTable*>(this)->Find(key);
    }

    void Erase(const GameObject* key) {
        if (slots_.empty()) return;
        std::size_t i = Home(key);
        while (slots_[i].key != key) {
            if (!slots_[i].key) return;
            i = (i + 1) & mask_;
        }
        // Backward-shift deletion: pull later entries of the probe run into the hole, so
        // lookups never need tombstones.
        for (std::size_t j = (i + 1) & mask_; slots_[j].key; j = (j + 1) & mask_) {
            const std::size_t home = Home(slots_[j].key);
            if (((j - home) & mask_) >= ((j - i) & mask_)) {
                slots_[i] = slots_[j];
                i = j;
            }
        }
        slots_[i] = Slot{};
        --count_;
    }

    std::size_t size() const { return count_; }

  private:
    struct Slot {
        const GameObject* key = nullptr;
        Value value{};
    };

    std::size_t Home(const GameObject* key) const {
        // Fibonacci hashing: objects are heap blocks, so the low bits alone repeat.
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> shift_) & mask_;
    }

    void Grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        const std::size_t capacity = old.empty() ? 64 : old.size() * 2;
        slots_.assign(capacity, Slot{});
        mask_ = capacity - 1;
        shift_ = 64;
        for (std::size_t c = capacity; c > 1; c >>= 1)
            --shift_;
        count_ = 0;
        for (const Slot& s : old)
            if (s.key) (*this)[s.key] = s.value;
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    int shift_ = 64;
    std::size_t count_ = 0;
};

} // namespace engine::ui
