#pragma once
// The renderer's own framebuffer: colour the size of the frame and a depth buffer. Frames are
// drawn here first, so the last one can be read back whenever a screenshot is asked for.

#include "engine/render/gl/gl_objects.hpp"
#include "engine/render/image.hpp"

#include <optional>

namespace engine::render::gl {

class FrameTarget {
  public:
    // Makes the target w x h (keeping it when it already is); false, logged, when it cannot be.
    bool Resize(int w, int h);
    GLuint FramebufferId() const { return framebuffer_.Get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }

    void MarkDrawn() { drawn_ = true; }
    // The last frame drawn, top row first; null (logged) before the first.
    std::optional<Image> Read() const;

  private:
    gl::Framebuffer framebuffer_;
    Texture color_;
    Renderbuffer depth_;
    int width_ = 0;
    int height_ = 0;
    bool drawn_ = false;
};

// A w x h framebuffer's colour (its back buffer for a window's), top row first, opaque.
Image ReadFramebuffer(GLuint framebuffer, int w, int h);

} // namespace engine::render::gl
