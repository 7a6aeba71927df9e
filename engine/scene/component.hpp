#pragma once
// A behaviour attached to a scene object. Override the callbacks you need; a type that does not
// override Update, LateUpdate or FixedUpdate costs nothing in those steps. Callbacks are public
// so the runtime can tell at compile time which ones a type overrides.

#include "engine/core/ref.hpp"
#include "engine/routines/routine.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;
class Runtime;
class Time;
class Collider;

class Component : public Object {
  public:
    Component() = default;
    // A copy (from a template) is a new component: same settings, none of the original's state.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Called by the physics module after a step for each new overlap with a trigger volume.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // A named operation called by message (animation-clip events); true when handled.
    virtual bool ReceiveMessage(std::string_view /*name*/) { return false; }
    // Copies for templates; types that can be copied derive from Cloneable<T>.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Runtime& runtime() const;
    const Time& time() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }
    bool IsDestroyed() const { return destroyed_; }
    // On a scene object (false only while a component is being made, before AddComponent).
    bool IsAttached() const { return owner_ != nullptr; }

    // The dynamic type's name, for logs.
    std::string TypeName() const;
    // "object name (TypeName)".
    std::string DebugName() const;

    // Runs the routine at once up to its first wait; an empty handle (and a log line) when this
    // component is destroyed or its object inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle) { handle.Stop(); }
    void StopAllRoutines();

    template <class T> T* GetComponent() const;

  private:
    friend class GameObject;
    friend class Runtime;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; // OnEnable has run and OnDisable not since
    bool destroyQueued_ = false;
    bool destroyed_ = false;
    std::uint8_t hooks_ = 0;
    std::int32_t hookSlot_[3] = {-1, -1, -1};
};

// Derive from Cloneable<T> (instead of Component) to let templates copy T.
template <class Derived, class Base = Component> class Cloneable : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

namespace hooks {
inline constexpr std::uint8_t kUpdate = 1;
inline constexpr std::uint8_t kLateUpdate = 2;
inline constexpr std::uint8_t kFixedUpdate = 4;

template <class T> constexpr std::uint8_t Of() {
    std::uint8_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        mask |= kLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        mask |= kFixedUpdate;
    return mask;
}
} // namespace hooks

} // namespace engine
