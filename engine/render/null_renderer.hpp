#pragma once
// The renderer of headless runs without a GL context: counts what each frame would draw and
// keeps no pixels, so the same frame loop runs everywhere.

#include "engine/render/renderer.hpp"

namespace engine::render {

class NullRenderer final : public Renderer {
  public:
    void Render(const RenderFrame& frame) override;
    std::optional<Image> CaptureLastFrame() override;
    const RenderStats& Stats() const override { return stats_; }
    std::string_view Name() const override { return "null"; }

  private:
    RenderStats stats_;
};

} // namespace engine::render
