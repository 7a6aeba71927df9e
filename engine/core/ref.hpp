#pragma once
// Handles that know when they are stale. Every scene object and component carries a life
// token; a Ref reads as empty once its target has been destroyed, never as a dangling pointer.

#include <memory>

namespace engine {

struct LifeToken {};

// Base of everything a Ref can point at. Copies get a fresh token: a copy is a new life.
class Object {
  public:
    Object() = default;
    Object(const Object&) : life_(std::make_shared<LifeToken>()) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    std::weak_ptr<const LifeToken> LifeOf() const { return life_; }

  private:
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

template <class T> class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) life_ = target->LifeOf();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<const LifeToken> life_;
};

} // namespace engine
