#pragma once
// The static `Instance` of a single-instance component. The component claims its slot from the
// callback its Part names (creation: Awake; first frame: Start; every enable: OnEnable), and the
// slot's policy says what a later claimant does. The slot reads as empty once its holder is
// destroyed, so `Instance` never points at a dead component.
//
//   class Foo : public engine::Component {
//     public:
//       static Foo* Instance() { return instance_.Get(); }
//       void Awake() override { instance_.Claim(*this); }
//     private:
//       static inline InstanceSlot<Foo, InstancePolicy::KeepFirst> instance_;
//   };

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace game {

enum class InstancePolicy {
    KeepFirst,        // the first stays; a later one lives on without the slot
    DestroyDuplicate, // the first stays; a later one destroys its own scene object
    Replace,          // every claim takes the slot, whoever held it
};

namespace detail {
void DestroyOwnObject(engine::Component& component);
}

template <class T, InstancePolicy Policy> class InstanceSlot {
  public:
    T* Get() const {
        T* held = held_.Get();
        return held && !held->IsDestroyed() ? held : nullptr;
    }

    // Whether `self` holds the slot afterwards.
    bool Claim(T& self) {
        if constexpr (Policy != InstancePolicy::Replace) {
            if (T* held = Get(); held && held != &self) {
                if constexpr (Policy == InstancePolicy::DestroyDuplicate)
                    detail::DestroyOwnObject(self);
                return false;
            }
        }
        held_ = &self;
        return true;
    }

  private:
    engine::Ref<T> held_;
};

} // namespace game
