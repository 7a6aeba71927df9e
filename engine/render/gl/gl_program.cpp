/*
 * Compiles a vertex and a fragment body under a header that suits the current context, then links
 * them into an owned program. A failure at either stage logs the driver's message and yields
 * nothing. LazyProgram::Get runs this on its first call and keeps the outcome, so a GL context
 * must be current by then.
 */
#include "engine/render/gl/gl_program.hpp"

#include "engine/core/log.hpp"

#include <string>

namespace engine::render::gl {
namespace {

// GLSL wants #version first, so bodies must not carry their own. ES fragment shaders have no
// default float precision, hence the extra line.
std::string Header(bool fragment) {
    if (epoxy_is_desktop_gl()) return "#version 330 core\n";
    return fragment ? "#version 300 es\nprecision highp float;\n" : "#version 300 es\n";
}

std::optional<Shader> Compile(std::string_view name, GLenum type, std::string_view body) {
    const std::string source = Header(type == GL_FRAGMENT_SHADER) + std::string(body);
    Shader shader(glCreateShader(type));
    const char* text = source.c_str();
    glShaderSource(shader.Get(), 1, &text, nullptr);
    glCompileShader(shader.Get());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.Get(), GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string info(4096, '\0');
        GLsizei length = 0;
        glGetShaderInfoLog(shader.Get(), static_cast<GLsizei>(info.size()), &length, info.data());
        // The reported length leaves out the terminator, so this trims the unused part; messages
        // beyond the 4096 bytes are cut off.
        info.resize(static_cast<std::size_t>(length));
        log::Error("render: {} {} shader does not compile: {}", name,
                   type == GL_VERTEX_SHADER ? "vertex" : "fragment", info);
        return std::nullopt;
    }
    return shader;
}

} // namespace

std::optional<Program> BuildProgram(std::string_view name, std::string_view vertexBody,
                                    std::string_view fragmentBody) {
    auto vs = Compile(name, GL_VERTEX_SHADER, vertexBody);
    auto fs = Compile(name, GL_FRAGMENT_SHADER, fragmentBody);
    // Checked after both have compiled, so one attempt logs the errors of both shaders.
    if (!vs || !fs) return std::nullopt;
    Program program(glCreateProgram());
    // The shader owners delete at the end of this function, but GL keeps attached shaders alive
    // until the program lets go of them.
    glAttachShader(program.Get(), vs->Get());
    glAttachShader(program.Get(), fs->Get());
    glLinkProgram(program.Get());
    GLint ok = GL_FALSE;
    glGetProgramiv(program.Get(), GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string info(4096, '\0');
        GLsizei length = 0;
        glGetProgramInfoLog(program.Get(), static_cast<GLsizei>(info.size()), &length, info.data());
        info.resize(static_cast<std::size_t>(length));
        log::Error("render: {} program does not link: {}", name, info);
        return std::nullopt;
    }
    return program;
}

const Program* LazyProgram::Get() {
    if (!tried_) {
        // Set before building, so a failure counts as the one attempt.
        tried_ = true;
        program_ = BuildProgram(name_, vertexBody_, fragmentBody_);
    }
    // Points into this object, so the result must not outlive it.
    return program_ ? &*program_ : nullptr;
}

} // namespace engine::render::gl
