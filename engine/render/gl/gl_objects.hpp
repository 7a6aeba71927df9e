/*
 * One template owns a GL object name, and a stateless deleter picked by each alias says which call
 * frees it. The Make functions generate a name and give it to an owner at once, and a move hands
 * the name on and leaves 0 behind. Zero stands for empty throughout, matching GL, which does not
 * give 0 out as a generated name.
 */
#pragma once
// Move-only owners of OpenGL object names; each deletes its object when it goes away. They
// must die while the context that made them is still current.

#include <epoxy/gl.h>
#include <utility>

namespace engine::render::gl {

template <class Deleter> class Handle {
  public:
    Handle() = default;
    // Takes over the name: nothing else may delete it afterwards.
    explicit Handle(GLuint id) : id_(id) {}
    ~Handle() { Reset(); }
    Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        // Without this test, assigning a handle to itself would delete its object and leave it
        // empty.
        if (this != &other) {
            Reset();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    // Lends the name; it is good only while this handle holds it.
    GLuint Get() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    // A second call does nothing, since the name is 0 by then.
    void Reset() {
        if (id_ != 0) Deleter{}(id_);
        id_ = 0;
    }

  private:
    GLuint id_ = 0;
};

// The plural delete calls take a count and an array, so the address of one name serves as an array
// of one.
struct BufferDeleter {
    void operator()(GLuint id) const { glDeleteBuffers(1, &id); }
};
struct VertexArrayDeleter {
    void operator()(GLuint id) const { glDeleteVertexArrays(1, &id); }
};
struct TextureDeleter {
    void operator()(GLuint id) const { glDeleteTextures(1, &id); }
};
struct FramebufferDeleter {
    void operator()(GLuint id) const { glDeleteFramebuffers(1, &id); }
};
struct RenderbufferDeleter {
    void operator()(GLuint id) const { glDeleteRenderbuffers(1, &id); }
};
struct ProgramDeleter {
    void operator()(GLuint id) const { glDeleteProgram(id); }
};
struct ShaderDeleter {
    void operator()(GLuint id) const { glDeleteShader(id); }
};

using Buffer = Handle<BufferDeleter>;
using VertexArray = Handle<VertexArrayDeleter>;
using Texture = Handle<TextureDeleter>;
using Framebuffer = Handle<FramebufferDeleter>;
using Renderbuffer = Handle<RenderbufferDeleter>;
using Program = Handle<ProgramDeleter>;
using Shader = Handle<ShaderDeleter>;

// Generating only reserves a name; the buffer itself comes into being when first bound.
inline Buffer MakeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return Buffer(id);
}
inline VertexArray MakeVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return VertexArray(id);
}
inline Texture MakeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return Texture(id);
}
inline Framebuffer MakeFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return Framebuffer(id);
}
inline Renderbuffer MakeRenderbuffer() {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    return Renderbuffer(id);
}

} // namespace engine::render::gl
