#pragma once
// Settings for a whole branch of an interface tree: an alpha multiplied into every graphic
// below (and into nested groups), whether the buttons and fields below can be used, and
// whether the graphics below take the pointer at all.

#include "engine/scene/component.hpp"

namespace engine::ui {

class CanvasGroup final : public Cloneable<CanvasGroup> {
  public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    void Awake() override;
    void OnDestroy() override;

    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // False: the graphics below are skipped by the pointer, which reaches what lies under them.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

} // namespace engine::ui
