/*
 * Keeps the tree of scene objects and their components. Each object is owned by its parent's
 * children_ or, for a root, by the scene's roots_, and parent_ is a plain back pointer. Changes to
 * the active flag or the parent end in the runtime's RefreshHierarchy, and new components are
 * reported to the runtime once they are in place.
 */
#include "engine/scene/game_object.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"

#include <algorithm>

namespace engine {

GameObject::GameObject(Runtime& runtime, Scene* scene, std::string name)
    : runtime_(runtime), scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, so their components never outlive this object's.
    children_.clear();
    // Hooks are detached while the components still exist.
    for (auto& c : components_)
        runtime_.DetachHooks(*c);
    components_.clear();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    runtime_.RefreshHierarchy(*this);
}

void GameObject::RefreshActiveInHierarchy() {
    // Reads the parent's cached flag, so a parent must be refreshed before its children.
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
}

std::size_t GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    // Starts at the parent, so an object is not its own child; SetParent tests that case
    // separately.
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ || destroyed_) return;
    if (newParent == this || (newParent && newParent->IsChildOf(*this))) {
        log::Error("cannot make {} a child of itself or of its own descendant", name_);
        return;
    }
    // Read before relinking, while the old parent chain still defines the world placement.
    const Vec3 worldPos = transform_.position();
    const Quat worldRot = transform_.rotation();
    const Vec3 worldScale = transform_.lossyScale();

    // Watchers below this object move with it to the new parent chain.
    const std::int64_t watched = transform_.watchedInTree_;
    // Must run while parent_ still leads to the old ancestors: a count of 3 is taken off there and
    // added back below, after the move.
    if (watched != 0) transform_.CountInAncestors(-watched);

    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it =
        std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Holds the object while it is in neither list; erasing the entry without this move would
    // delete it.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);

    parent_ = newParent;
    transform_.Invalidate();
    Scene* target = newParent ? newParent->scene_ : scene_;
    if (newParent)
        newParent->children_.push_back(std::move(self));
    else
        scene_->roots_.push_back(std::move(self));

    if (target != scene_) {
        // The whole subtree changes scene, since AddChild passes scene_ on to new children. The
        // lambda receives itself as rec in order to recurse.
        auto assign = [](GameObject& o, Scene* s, auto& rec) -> void {
            o.scene_ = s;
            for (auto& ch : o.children_)
                rec(*ch, s, rec);
        };
        assign(*this, target, assign);
    }

    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        Vec3 parentScale = newParent ? newParent->transform_.lossyScale() : Vec3(1.0f);
        // Avoids dividing by zero on a flattened axis. Normally world scale 2 under parent scale 4
        // gives local 0.5.
        for (int i = 0; i < 3; ++i)
            if (std::abs(parentScale[i]) < 1e-6f) parentScale[i] = 1e-6f;
        transform_.SetLocalScale(worldScale / parentScale);
    }
    if (watched != 0) {
        transform_.CountInAncestors(watched);
        transform_.Changed();
    }
    runtime_.RefreshHierarchy(*this);
}

GameObject& GameObject::AddChild(std::string name) {
    children_.push_back(std::make_unique<GameObject>(runtime_, scene_, std::move(name)));
    GameObject& child = *children_.back();
    child.parent_ = this;
    // Needs parent_ set first, so a child added under an inactive object starts inactive in the
    // hierarchy.
    child.RefreshActiveInHierarchy();
    return child;
}

GameObject* GameObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& ch : children_) {
        if (ch->destroyed_ || ch->name_ != head) continue;
        if (slash == std::string_view::npos) return ch.get();
        // For "Arm/Hand", a child Arm without a Hand does not end the search: the next sibling
        // named Arm is tried.
        if (GameObject* found = ch->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component,
                                       std::uint8_t hookMask) {
    Component& c = *component;
    c.owner_ = this;
    c.hooks_ = hookMask;
    components_.push_back(std::move(component));
    // Called last, when the owner, hook mask and list entry are all set.
    runtime_.OnComponentAttached(c);
    return c;
}

bool GameObject::SendMessage(std::string_view message) {
    bool handled = false;
    // Index loop: a receiver may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // The reference survives growth of the vector, which moves only the owning pointers. A
        // handled message still goes on to the remaining components.
        Component& c = *components_[i];
        if (c.live_ && !c.destroyed_ && c.ReceiveMessage(message)) handled = true;
    }
    return handled;
}

} // namespace engine
