/*
 * Keeps an offscreen colour and depth target at the requested size and copies framebuffer pixels
 * into images. Resize completes a new set of objects before it replaces the old one, so a refused
 * size leaves the earlier target and its picture in place. Read depends on MarkDrawn, and a
 * rebuild clears that flag because the new storage holds no frame yet.
 */
#include "engine/render/gl/frame_target.hpp"

#include "engine/core/log.hpp"

#include <cstring>
#include <vector>

namespace engine::render::gl {

bool FrameTarget::Resize(int w, int h) {
    // The framebuffer test matters for a new target: 0x0 equals its initial size and must still
    // reach the range check below.
    if (w == width_ && h == height_ && framebuffer_) return true;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    if (w <= 0 || h <= 0 || w > maxSize || h > maxSize) {
        log::Error("render: frame size {}x{} is not drawable (1 to {} pixels a side)", w, h,
                   maxSize);
        return false;
    }
    gl::Framebuffer framebuffer = MakeFramebuffer();
    Texture color = MakeTexture();
    Renderbuffer depth = MakeRenderbuffer();
    glBindTexture(GL_TEXTURE_2D, color.Get());
    // Null data reserves storage without filling it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindRenderbuffer(GL_RENDERBUFFER, depth.Get());
    // Depth alone: nothing uses stencil, and a stencil beside the depth makes every depth clear
    // a read-modify-write that keeps it (software rasterisers pay per pixel).
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Get(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Get());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log::Error("render: the {}x{} frame target is incomplete", w, h);
        return false; // the previous target, if any, stays
    }
    // Moving in the new owners deletes the old GL objects.
    framebuffer_ = std::move(framebuffer);
    color_ = std::move(color);
    depth_ = std::move(depth);
    width_ = w;
    height_ = h;
    drawn_ = false;
    return true;
}

std::optional<Image> FrameTarget::Read() const {
    if (!drawn_) {
        log::Warning("render: no frame has been rendered yet");
        return std::nullopt;
    }
    return ReadFramebuffer(framebuffer_.Get(), width_, height_);
}

Image ReadFramebuffer(GLuint framebuffer, int w, int h) {
    // Only the read binding is changed, and it is put back, so the draw binding is untouched.
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    Image image(w, h);
    std::vector<std::uint8_t> rows(image.rgba.size());
    // Four bytes a pixel make every row a multiple of 4, so this alignment adds no padding: a
    // width of 3 gives 12 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    // GL hands rows bottom first; pictures are top row first.
    const auto rowBytes = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        // With h = 4, picture row 0 comes from GL row 3 and row 3 from GL row 0.
        std::memcpy(image.Pixel(0, y), rows.data() + static_cast<std::size_t>(h - 1 - y) * rowBytes,
                    rowBytes);
    }
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255; // the frame is opaque
    return image;
}

} // namespace engine::render::gl
