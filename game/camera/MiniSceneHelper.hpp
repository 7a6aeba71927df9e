#pragma once
// Parks the main rendering camera at one of several prepared points of a small scene, at once
// or with a smooth move. The scene object starts deactivated; StartScene and StopScene show and
// hide it. Interface controls and timelines call these; nothing in the game's code does.

#include "engine/core/ref.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

#include <functional>
#include <vector>

namespace game {

class MiniSceneHelper : public engine::Cloneable<MiniSceneHelper> {
  public:
    using Callback = std::function<void()>;

    MiniSceneHelper() = default;
    explicit MiniSceneHelper(std::vector<engine::Ref<engine::GameObject>> positions)
        : CameraPositions(std::move(positions)) {}

    void Start() override;

    void StartScene();
    void StopScene();
    // Makes the main camera a child of CameraPositions[position] and brings it to that point:
    // at once (with the callback in this call) when time <= 0, else over `time` seconds of game
    // time, calling back once at the end. An index outside the list is logged and ignored.
    void SetCamera(int position, float time, Callback callback = {});

    std::vector<engine::Ref<engine::GameObject>> CameraPositions;

  private:
    // The point is not needed: the move is to the new parent's origin.
    engine::Routine SetCameraCor(engine::Ref<engine::GameObject> point,
                                 engine::Ref<engine::GameObject> camera, float time,
                                 Callback callback);
};

} // namespace game
