#pragma once
// Builds a shader program from GLSL bodies written for both OpenGL 3.3 core and OpenGL ES 3:
// the version line (and ES precision) is chosen for the current context.

#include "engine/render/gl/gl_objects.hpp"

#include <optional>
#include <string_view>

namespace engine::render::gl {

// Null, with the compiler's or linker's log, when the program does not build.
std::optional<Program> BuildProgram(std::string_view name, std::string_view vertexBody,
                                    std::string_view fragmentBody);

// A program built when first asked for: a frame that does not draw with it never waits for it.
// A software driver takes tens of milliseconds a program, and the first frames (the loading
// cover) draw with one. The bodies are kept by view, so they must outlive it (the shader
// constants do).
class LazyProgram {
  public:
    LazyProgram(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody)
        : name_(name), vertexBody_(vertexBody), fragmentBody_(fragmentBody) {}

    // Null when it does not build: logged the first time, not tried again.
    const Program* Get();

  private:
    std::string_view name_;
    std::string_view vertexBody_;
    std::string_view fragmentBody_;
    std::optional<Program> program_;
    bool tried_ = false;
};

} // namespace engine::render::gl
