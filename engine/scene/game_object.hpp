#pragma once
// A scene object: a name, a tag, an active flag, a transform, children and components.
// Objects are created through a Scene, a Runtime or AddChild, and destroyed through
// Runtime::Destroy at the end of the frame; hold them by Ref across frames.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class Runtime;

class GameObject final : public Object {
  public:
    GameObject(Runtime& runtime, Scene* scene, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Deactivating disables the components of this object and its children and stops their
    // routines; activating wakes and enables them.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject& child(std::size_t index) const { return *children_.at(index); }
    // Position among its siblings (or among the scene's roots).
    std::size_t siblingIndex() const;
    // Moves under a new parent (nullptr: a root of the parent's... of this object's scene).
    // With worldPositionStays the world placement is kept, else the local one.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    GameObject& AddChild(std::string name);
    // A descendant by a path of names separated by '/'.
    GameObject* Find(std::string_view path) const;
    bool IsDestroyed() const { return destroyed_; }
    bool IsChildOf(const GameObject& ancestor) const;

    Scene* scene() const { return scene_; }
    Runtime& runtime() const { return runtime_; }

    template <class T, class... A> T& AddComponent(A&&... args);
    // Adds an already-built component (copied from a template).
    Component& AttachComponent(std::unique_ptr<Component> component, std::uint8_t hookMask);

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // On this object or a descendant, depth first; inactive objects only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls ReceiveMessage(name) on each live component; true when one handled it.
    bool SendMessage(std::string_view name);

  private:
    friend class Runtime;
    friend class Scene;

    void RefreshActiveInHierarchy();

    Runtime& runtime_;
    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool destroyed_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_{*this};
};

template <class T, class... A> T& GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *owned;
    AttachComponent(std::move(owned), hooks::Of<T>());
    return ref;
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& ch : children_)
        if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>())
        out.push_back(t);
    for (const auto& ch : children_)
        for (T* t : ch->GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T> T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

} // namespace engine
