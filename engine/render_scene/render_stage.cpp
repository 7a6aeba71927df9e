/*
 * Runs Draw() at the render stage through a hook that captures this, so the destructor has to
 * remove it.
 */
#include "engine/render_scene/render_stage.hpp"

namespace engine::render {

RenderStage::RenderStage(Runtime& runtime, Renderer& renderer, std::function<TargetSize()> size)
    : runtime_(runtime), renderer_(renderer), size_(std::move(size)) {
    hook_ = runtime_.AddStageHook(Stage::Render, [this] { Draw(); });
}

RenderStage::~RenderStage() {
    runtime_.RemoveStageHook(Stage::Render, hook_);
}

void RenderStage::Draw() {
    // An empty size function falls back to 720 x 1280.
    const TargetSize size = size_ ? size_() : TargetSize{};
    runtime_.Module<SceneRenderer>().Collect(frame_, size.width, size.height);
    renderer_.Render(frame_);
}

} // namespace engine::render
