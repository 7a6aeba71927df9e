#pragma once
// The red flash over the whole screen when an obstacle knocks a piece off the hero: the overlay
// shows at kPeak opacity and fades to clear in kFade seconds of real time, then hides again. It
// never takes the pointer; a second knock while it fades starts it again from the peak.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/core/InstanceSlot.hpp"

namespace engine::ui {
class Image;
}

namespace game {

class HitFlash : public engine::Component {
  public:
    static constexpr float kPeak = 0.75f;
    static constexpr float kFade = 0.3f;

    // The first one created; nothing once it is destroyed.
    static HitFlash* Instance() { return instance_.Get(); }

    void Awake() override;
    void OnDestroy() override;

    void Flash();
    bool IsFlashing() const;

    // The full-screen picture on this object or a child; its colour gives the flash's tint.
    engine::Ref<engine::ui::Image> overlay;

  private:
    static inline InstanceSlot<HitFlash, InstancePolicy::KeepFirst> instance_;
    engine::tween::Tween fade_;
};

} // namespace game
