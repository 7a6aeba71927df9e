#pragma once
// The components a module steps each frame. Never changed under its walk: an item added during
// a walk waits for the next one; one removed during it leaves a hole that is swept when the walk
// ends.

#include <algorithm>
#include <vector>

namespace engine::anim_detail {

template <class T> class StepList {
  public:
    void Add(T& item) { items_.push_back(&item); }

    void Remove(T& item) {
        const auto it = std::find(items_.begin(), items_.end(), &item);
        if (it == items_.end()) return;
        if (walking_) {
            *it = nullptr;
            holes_ = true;
        } else {
            items_.erase(it);
        }
    }

    template <class F> void Walk(F&& fn) {
        walking_ = true;
        const std::size_t count = items_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (T* item = items_[i]) fn(*item);
        walking_ = false;
        if (holes_) std::erase(items_, nullptr);
        holes_ = false;
    }

    template <class F> void ForEach(F&& fn) const {
        for (T* item : items_)
            if (item) fn(*item);
    }

    std::size_t size() const {
        return static_cast<std::size_t>(
            std::count_if(items_.begin(), items_.end(), [](const T* t) { return t != nullptr; }));
    }

  private:
    std::vector<T*> items_;
    bool walking_ = false;
    bool holes_ = false;
};

} // namespace engine::anim_detail
