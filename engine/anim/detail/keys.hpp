#pragma once
// Lookups in keys sorted by time, shared by clip tracks and particle life curves.

#include "engine/core/log.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::anim_detail {

// Drops keys whose time is not a finite number (saying so, with `what` naming the owner) and
// sorts the rest by time, keeping the given order of equal times.
template <class Key> std::vector<Key> CleanKeys(std::vector<Key> keys, std::string_view what) {
    const auto bad = std::erase_if(keys, [](const Key& k) { return !std::isfinite(k.time); });
    if (bad > 0) log::Error("{}: {} key(s) without a finite time ignored", what, bad);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    return keys;
}

// The last key at or before t (the first when t is earlier) and the fraction of the way to the
// next key; the fraction is 0 when t is held at an end. `keys` must not be empty.
template <class Key> std::pair<std::size_t, float> Locate(const std::vector<Key>& keys, float t) {
    const auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                        [](float v, const Key& k) { return v < k.time; });
    if (after == keys.begin()) return {0, 0.0f};
    const auto i = static_cast<std::size_t>(after - keys.begin()) - 1;
    if (i + 1 >= keys.size()) return {i, 0.0f};
    const float span = keys[i + 1].time - keys[i].time;
    return {i, span > 0.0f ? (t - keys[i].time) / span : 0.0f};
}

} // namespace engine::anim_detail
