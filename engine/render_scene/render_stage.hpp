#pragma once
// Draws the scenes once a frame, at the runtime's render stage: collects a frame through the
// scene renderer module at the target's current size and hands it to a renderer.

#include "engine/render/renderer.hpp"
#include "engine/render_scene/scene_renderer.hpp"
#include "engine/scene/runtime.hpp"

#include <functional>

namespace engine::render {

struct TargetSize {
    int width = 720;
    int height = 1280;
};

class RenderStage {
  public:
    // `size` is asked every frame (a window can be resized). Both references must outlive this.
    RenderStage(Runtime& runtime, Renderer& renderer, std::function<TargetSize()> size);
    ~RenderStage();
    RenderStage(const RenderStage&) = delete;
    RenderStage& operator=(const RenderStage&) = delete;

    // The frame drawn last (empty before the first).
    const RenderFrame& LastFrame() const { return frame_; }

  private:
    void Draw();

    Runtime& runtime_;
    Renderer& renderer_;
    std::function<TargetSize()> size_;
    RenderFrame frame_;
    EventToken hook_;
};

} // namespace engine::render
