#include "engine/ui/graphic.hpp"

#include "engine/scene/runtime.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/selectable.hpp"

namespace engine::ui {

// A copy keeps its look but not the control that tinted the original: that control belongs to
// the original tree (a copied control claims its own graphic when it wakes).
Graphic::Graphic(const Graphic& other)
    : Component(other), color_(other.color_), raycastTarget_(other.raycastTarget_) {}

void Graphic::Awake() {
    runtime().Module<Interface>().Register(*this);
}

void Graphic::OnDestroy() {
    if (auto* ui = runtime().FindModule<Interface>()) ui->Unregister(*this);
}

void Graphic::SetTintSource(Selectable* source) {
    tintSource_ = source;
}

} // namespace engine::ui
