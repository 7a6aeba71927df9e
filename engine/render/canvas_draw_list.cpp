/*
 * Sorts indices rather than the items themselves, so Items() keeps its insertion order; the stable
 * sort is what preserves that order among equals.
 */
#include "engine/render/canvas_draw_list.hpp"

#include <algorithm>
#include <numeric>

namespace engine::render {

std::vector<std::size_t> CanvasDrawList::DrawOrder() const {
    std::vector<std::size_t> order(items_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return items_[a].sortingOrder < items_[b].sortingOrder;
    });
    return order;
}

} // namespace engine::render
