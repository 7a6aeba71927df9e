/*
 * Starts one endless yoyo tween on the local position and, if asked, a routine that turns the
 * object once.
 */
#include "game/run/OBSTCLMover.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"

namespace game {

void OBSTCLMover::Start() {
    transform().SetLocalPosition(StartPos);
    engine::tween::LocalMove(
        transform(), EndPos, DeltaTimeToMove,
        {.ease = Ease, .loops = engine::tween::kEndless, .loopType = engine::tween::LoopType::Yoyo})
        .OnStepComplete([] {});
    if (ISLookAtEndPos) StartRoutine(LookAtEnd());
}

engine::Routine OBSTCLMover::LookAtEnd() {
    const engine::GameObject* parent = gameObject().parent();
    // LookAt takes a world point while EndPos is in the parent's frame, so the parent converts it;
    // without a parent the two frames agree.
    transform().LookAt(parent ? parent->transform().TransformPoint(EndPos) : EndPos);
    co_await engine::WaitEndOfFrame{};
}

} // namespace game
