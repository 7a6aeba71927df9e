#pragma once
// Small helpers the render passes share.

#include "engine/core/color.hpp"
#include "engine/render/gl/gl_objects.hpp"

#include <cstddef>
#include <epoxy/gl.h>

namespace engine::render::gl {

// GL takes offsets into bound buffers as pointers.
inline void* Offset(std::size_t bytes) {
    return reinterpret_cast<void*>(bytes);
}

inline GLint Uniform(const Program& program, const char* name) {
    return glGetUniformLocation(program.Get(), name);
}

// Replaces the buffer's contents (the driver may hand out fresh storage: no wait on the GPU).
inline void Upload(const Buffer& buffer, GLenum target, const void* data, std::size_t bytes) {
    glBindBuffer(target, buffer.Get());
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

inline void CopyColor(float* out, const Color& c) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

// Straight-alpha blending that keeps the target's alpha sensible.
inline void BlendOver() {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace engine::render::gl
