#pragma once
// Small helpers for scene objects, colours and random picks.

#include "engine/core/color.hpp"
#include "engine/core/random.hpp"

#include <vector>

namespace engine {
class Component;
class GameObject;
} // namespace engine

namespace game::Extensions {

// Show or hide the component's scene object, or the object itself.
void SetActive(engine::Component& component);
void SetInactive(engine::Component& component);
void SetActive(engine::GameObject& object);
void SetInactive(engine::GameObject& object);

constexpr engine::Color WithAlpha(engine::Color color, float alpha) {
    return color.WithAlpha(alpha);
}

// A uniformly chosen element (index 0 up to, not including, the count), drawn from the run's
// seeded generator; the element type's default (nothing, for pointers) for an empty list.
template <class T> T GetRandom(const std::vector<T>& list, engine::Random& random) {
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

} // namespace game::Extensions
