/*
 * Builds one sequence holding a single blendable turn, which then runs without any per-frame code
 * here.
 */
#include "game/run/ObjectRotateControl.hpp"

#include "engine/tween/tween.hpp"

namespace game {

void ObjectRotateControl::Start() {
    _rotateSequence = engine::tween::MakeSequence(runtime());
    _rotateSequence.Append(engine::tween::BlendableRotateBy(
        transform(), _rotateValue, _rotateSpeed, engine::Space::Self, {.ease = _rotateEaseType}));
    // Ties the sequence's life to the object's, so it does not go on turning a destroyed
    // transform.
    _rotateSequence.SetLink(gameObject());
    if (_isLoop)
        _rotateSequence.SetLoops(engine::tween::kEndless, engine::tween::LoopType::Restart);
}

} // namespace game
