#pragma once
// The handle of an asynchronous scene load or unload; a routine can co_await it.

#include <memory>

namespace engine {

class Scene;

class SceneOperation {
  public:
    struct State {
        int buildIndex = -1;
        bool done = false;
        bool succeeded = false;
        Scene* scene = nullptr; // the loaded scene, once done (loads only)
    };

    SceneOperation() : state_(std::make_shared<State>()) { state_->done = true; }
    explicit SceneOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool IsDone() const { return state_->done; }
    bool Succeeded() const { return state_->done && state_->succeeded; }
    int buildIndex() const { return state_->buildIndex; }

  private:
    std::shared_ptr<State> state_;
};

} // namespace engine
