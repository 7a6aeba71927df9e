#pragma once
// GLSL bodies of the renderer's programs, kept to what OpenGL 3.3 core and OpenGL ES 3 share.
// Attribute locations here must match the vertex layouts set up in gl_renderer.cpp.

#include <string_view>

namespace engine::render::gl::shaders {

extern const std::string_view kMeshVertex;
extern const std::string_view kMeshFragment;
extern const std::string_view kSkyVertex;
extern const std::string_view kSkyFragment;
extern const std::string_view kShadowVertex;
extern const std::string_view kShadowFragment;
extern const std::string_view kParticleVertex;
extern const std::string_view kParticleFragment;
extern const std::string_view kCanvasVertex;
extern const std::string_view kCanvasFragment;
extern const std::string_view kCanvasPlainVertex;
extern const std::string_view kCanvasPlainFragment;

} // namespace engine::render::gl::shaders
