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

} // namespace engine::render::gl
