#pragma once
// Internal to the interface module: walks the active canvases, computing each element's
// geometry, the canvas-group alpha and blocking above it, and the layer it draws in.

#include "engine/scene/game_object.hpp"
#include "engine/ui/interface.hpp"

#include <algorithm>
#include <optional>
#include <vector>

namespace engine::ui {

class Interface::Walker {
  public:
    struct Visit {
        GameObject* object = nullptr;
        const Node* node = nullptr; // nullptr for an object with no ui component
        ElementGeometry geometry;
        float alpha = 1.0f; // product of the canvas groups above and on the object
        bool blocks = true; // no group above says blocksRaycasts = false
        int layer = 0;      // index into layers()
    };
    struct Layer {
        int sortingOrder = 0;
    };
    // Orders draw items and hits: by sorting order, then by the layer's discovery, then by
    // hierarchy order. Larger keys are drawn later (on top).
    struct Key {
        int sortingOrder = 0;
        int layer = 0;
        int sequence = 0;
        friend auto operator<=>(const Key&, const Key&) = default;
    };

    explicit Walker(const Interface& ui) : ui_(ui) {}

    // Calls fn(const Visit&, Key) for every active object under each active root canvas,
    // parents first, siblings in order, root canvases by ascending sorting order.
    template <class Fn> void ForEach(Fn&& fn);
    // The state of one object as a full walk would find it; nullopt when it is not drawn
    // (inactive, or not under an active canvas).
    std::optional<Visit> Resolve(const GameObject& object);

    const std::vector<Layer>& layers() const { return layers_; }

  private:
    // Root canvases (no canvas above them), active and enabled, by sorting order then
    // registration.
    std::vector<Canvas*> Roots() const;
    Visit RootVisit(Canvas& canvas);
    // The visit of a child given its parent's; false when the child's subtree is hidden.
    bool ChildVisit(const Visit& parent, GameObject& child, const Node* node, Visit& out);
    // The object's node, with the memory ChildVisit will read of it requested.
    const Node* Prefetch(const GameObject& child) const;
    template <class Fn> void Descend(const Visit& visit, Fn& fn, int& sequence);

    const Interface& ui_;
    std::vector<Layer> layers_;
};

template <class Fn> void Interface::Walker::ForEach(Fn&& fn) {
    int sequence = 0;
    for (Canvas* canvas : Roots()) {
        const Visit root = RootVisit(*canvas);
        fn(root,
           Key{layers_[static_cast<std::size_t>(root.layer)].sortingOrder, root.layer, sequence++});
        Descend(root, fn, sequence);
    }
}

template <class Fn> void Interface::Walker::Descend(const Visit& visit, Fn& fn, int& sequence) {
    const std::size_t count = visit.object->childCount();
    // The walk waits on memory more than it computes: look a batch of siblings up at once and
    // ask for their memory early, so the fetches overlap instead of queueing.
    constexpr std::size_t kBatch = 16;
    const Node* nodes[kBatch];
    for (std::size_t first = 0; first < count; first += kBatch) {
        const std::size_t n = std::min(count - first, kBatch);
        for (std::size_t i = 0; i < n; ++i)
            nodes[i] = Prefetch(visit.object->child(first + i));
        for (std::size_t i = 0; i < n; ++i) {
            Visit child;
            if (!ChildVisit(visit, visit.object->child(first + i), nodes[i], child)) continue;
            fn(child, Key{layers_[static_cast<std::size_t>(child.layer)].sortingOrder, child.layer,
                          sequence++});
            Descend(child, fn, sequence);
        }
    }
}

} // namespace engine::ui
