#include "engine/render/gl/gl_renderer.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <set>
#include <string>

#include "engine/core/log.hpp"
#include "engine/render/canvas_geometry.hpp"
#include "engine/render/frustum.hpp"
#include "engine/render/gl/gl_objects.hpp"
#include "engine/render/gl/gl_program.hpp"
#include "engine/render/gl/gl_shaders.hpp"
#include "engine/render/ui_atlas.hpp"

namespace engine::render {
namespace {

// Per-instance data of a mesh draw, as the mesh vertex shader reads it.
struct MeshInstanceData {
    float rows[12];     // the world matrix's top three rows
    float base[4];      // rgb, shininess
    float emissive[4];  // rgb, highlight strength
};
static_assert(sizeof(MeshInstanceData) == 80);

struct ShadowData {
    float centreRadius[4];
    float opacity;
};

struct ParticleData {
    float positionSize[4];
    float color[4];
    float rotation;
};

struct GpuMesh {
    gl::VertexArray vao;
    gl::Buffer vertices;
    gl::Buffer indices;
    GLsizei indexCount = 0;
    BoundingSphere bounds;
};

void* Offset(std::size_t bytes) {
    return reinterpret_cast<void*>(bytes);  // GL takes buffer offsets as pointers
}

void CopyColor(float* out, const Color& c) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

GLint Uniform(const gl::Program& program, const char* name) {
    return glGetUniformLocation(program.Get(), name);
}

void Upload(const gl::Buffer& buffer, GLenum target, const void* data, std::size_t bytes) {
    glBindBuffer(target, buffer.Get());
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

// Meshes whose bounding sphere is smaller than this radius on screen draw as their coarse
// stand-ins; below it the difference is a pixel or two at the silhouette.
constexpr float kCoarseBelowPixels = 24.0f;
// Smaller still, a mesh would touch a pixel or two at most: it is not drawn at all.
constexpr float kCullBelowPixels = 1.0f;

// A unit quad's corners, (-1,-1) to (1,1), as two triangles.
constexpr float kCorners[12] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};

} // namespace

struct GlRenderer::Impl {
    GlRendererOptions options;
    std::shared_ptr<const MeshLibrary> meshes;
    std::unique_ptr<GlyphSource> font;
    UiAtlas atlas;
    std::string device;

    gl::Program meshProgram, skyProgram, shadowProgram, particleProgram, canvasProgram;
    std::map<std::uint32_t, GpuMesh> gpuMeshes;
    std::set<std::uint32_t> unknownMeshes;  // warned about once each

    gl::Buffer instanceBuffer = gl::MakeBuffer();
    gl::Buffer cornerBuffer = gl::MakeBuffer();
    gl::Buffer shadowBuffer = gl::MakeBuffer();
    gl::Buffer particleBuffer = gl::MakeBuffer();
    gl::Buffer canvasBuffer = gl::MakeBuffer();
    gl::VertexArray skyVao = gl::MakeVertexArray();
    gl::VertexArray shadowVao = gl::MakeVertexArray();
    gl::VertexArray particleVao = gl::MakeVertexArray();
    gl::VertexArray canvasVao = gl::MakeVertexArray();
    gl::Texture atlasTexture = gl::MakeTexture();

    gl::Framebuffer framebuffer;
    gl::Texture colorTarget;
    gl::Renderbuffer depthTarget;
    int width = 0;
    int height = 0;
    bool hasFrame = false;

    std::vector<std::size_t> order;
    std::size_t visibleMeshes = 0;
    std::size_t coarseMeshes = 0;
    std::vector<float> depths;   // view depth of each mesh instance, by frame index
    std::vector<MeshId> drawn;   // the mesh or its coarse stand-in, by frame index
    std::vector<MeshInstanceData> instances;
    std::vector<ShadowData> shadows;
    std::vector<ParticleData> particles;
    CanvasGeometry canvas;

    bool Build();
    void SetUpFixedLayouts();
    bool ResizeTarget(int w, int h);
    const GpuMesh* Mesh(MeshId id);
    std::size_t DrawSky(const RenderFrame& frame);
    std::size_t DrawMeshes(const RenderFrame& frame, const Mat4& viewProjection);
    std::size_t DrawShadows(const RenderFrame& frame, const Mat4& viewProjection);
    std::size_t DrawParticles(const RenderFrame& frame, const Mat4& viewProjection);
    std::size_t DrawCanvas(const RenderFrame& frame, RenderStats& stats);
};

bool GlRenderer::Impl::Build() {
    auto mesh = gl::BuildProgram("mesh", gl::shaders::kMeshVertex, gl::shaders::kMeshFragment);
    auto sky = gl::BuildProgram("sky", gl::shaders::kSkyVertex, gl::shaders::kSkyFragment);
    auto shadow = gl::BuildProgram("shadow", gl::shaders::kShadowVertex, gl::shaders::kShadowFragment);
    auto particle = gl::BuildProgram("particle", gl::shaders::kParticleVertex, gl::shaders::kParticleFragment);
    auto canvasProg = gl::BuildProgram("canvas", gl::shaders::kCanvasVertex, gl::shaders::kCanvasFragment);
    if (!mesh || !sky || !shadow || !particle || !canvasProg) return false;
    meshProgram = std::move(*mesh);
    skyProgram = std::move(*sky);
    shadowProgram = std::move(*shadow);
    particleProgram = std::move(*particle);
    canvasProgram = std::move(*canvasProg);
    SetUpFixedLayouts();
    return true;
}

void GlRenderer::Impl::SetUpFixedLayouts() {
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer.Get());
    glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);

    glBindVertexArray(shadowVao.Get());
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer.Get());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, shadowBuffer.Get());
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ShadowData), Offset(offsetof(ShadowData, centreRadius)));
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(ShadowData), Offset(offsetof(ShadowData, opacity)));
    glVertexAttribDivisor(2, 1);

    glBindVertexArray(particleVao.Get());
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer.Get());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer.Get());
    const struct {
        GLuint location;
        GLint size;
        std::size_t offset;
    } particleAttributes[] = {{1, 4, offsetof(ParticleData, positionSize)},
                              {2, 4, offsetof(ParticleData, color)},
                              {3, 1, offsetof(ParticleData, rotation)}};
    for (const auto& a : particleAttributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, sizeof(ParticleData), Offset(a.offset));
        glVertexAttribDivisor(a.location, 1);
    }

    glBindVertexArray(canvasVao.Get());
    glBindBuffer(GL_ARRAY_BUFFER, canvasBuffer.Get());
    constexpr auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(UiVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, local)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, radial)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, clip)));
    glBindVertexArray(0);

    glBindTexture(GL_TEXTURE_2D, atlasTexture.Get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.Size(), atlas.Size(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

bool GlRenderer::Impl::ResizeTarget(int w, int h) {
    if (w == width && h == height && framebuffer) return true;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    if (w <= 0 || h <= 0 || w > maxSize || h > maxSize) {
        log::Error("render: frame size {}x{} is not drawable (1 to {} pixels a side)", w, h, maxSize);
        return false;
    }
    framebuffer = gl::MakeFramebuffer();
    colorTarget = gl::MakeTexture();
    depthTarget = gl::MakeRenderbuffer();
    glBindTexture(GL_TEXTURE_2D, colorTarget.Get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindRenderbuffer(GL_RENDERBUFFER, depthTarget.Get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTarget.Get(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthTarget.Get());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log::Error("render: the {}x{} frame target is incomplete", w, h);
        framebuffer.Reset();
        return false;
    }
    width = w;
    height = h;
    hasFrame = false;
    return true;
}

const GpuMesh* GlRenderer::Impl::Mesh(MeshId id) {
    if (auto it = gpuMeshes.find(id.value); it != gpuMeshes.end()) return &it->second;
    const MeshData* data = meshes->Find(id);
    if (!data || data->indices.empty()) {
        if (unknownMeshes.insert(id.value).second) log::Warning("render: no mesh with id {}; not drawn", id.value);
        return nullptr;
    }
    GpuMesh gpu{gl::MakeVertexArray(), gl::MakeBuffer(), gl::MakeBuffer(), static_cast<GLsizei>(data->indices.size()),
                ComputeBounds(*data)};
    glBindVertexArray(gpu.vao.Get());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data->vertices.size() * sizeof(Vertex)),
                 data->vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, normal)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data->indices.size() * sizeof(std::uint32_t)),
                 data->indices.data(), GL_STATIC_DRAW);
    for (GLuint location = 3; location <= 7; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    return &gpuMeshes.emplace(id.value, std::move(gpu)).first->second;
}

std::size_t GlRenderer::Impl::DrawSky(const RenderFrame& frame) {
    if (!frame.sky) return 0;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);  // only where the depth is still the cleared far plane
    glDepthMask(GL_FALSE);
    glUseProgram(skyProgram.Get());
    const Mat4 inverse = glm::inverse(frame.camera.projection * frame.camera.view);
    glUniformMatrix4fv(Uniform(skyProgram, "uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
    const auto rgb = [](const Color& c) { return Vec3{c.r, c.g, c.b}; };
    glUniform3fv(Uniform(skyProgram, "uTop"), 1, glm::value_ptr(rgb(frame.sky->top)));
    glUniform3fv(Uniform(skyProgram, "uHorizon"), 1, glm::value_ptr(rgb(frame.sky->horizon)));
    glUniform3fv(Uniform(skyProgram, "uBottom"), 1, glm::value_ptr(rgb(frame.sky->bottom)));
    glBindVertexArray(skyVao.Get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    return 1;
}

std::size_t GlRenderer::Impl::DrawMeshes(const RenderFrame& frame, const Mat4& viewProjection) {
    if (frame.meshes.empty()) return 0;
    // Only what the camera can see (and not too small to matter), each small one as its coarse stand-in, grouped by mesh so
    // each mesh is one instanced draw, nearest first so the depth test rejects hidden pixels
    // before they are shaded.
    const Frustum frustum = Frustum::FromViewProjection(viewProjection);
    const Vec4 forward{frame.camera.view[0][2], frame.camera.view[1][2], frame.camera.view[2][2],
                       frame.camera.view[3][2]};
    // Pixels per world unit at depth 1 (perspective), or everywhere (orthographic).
    const bool perspective = frame.camera.projection[3][3] == 0.0f;
    const float pixelsPerUnit = frame.camera.projection[1][1] * static_cast<float>(frame.height) * 0.5f;
    order.clear();
    drawn.resize(frame.meshes.size());
    depths.resize(frame.meshes.size());
    MeshId lastId;
    const GpuMesh* last = nullptr;
    for (std::size_t i = 0; i < frame.meshes.size(); ++i) {
        const MeshInstance& m = frame.meshes[i];
        if (m.mesh != lastId || !last) {
            last = Mesh(m.mesh);
            lastId = m.mesh;
        }
        if (!last) continue;
        const BoundingSphere bounds = Transform(last->bounds, m.world);
        if (!frustum.Intersects(bounds)) continue;
        const float depth = glm::dot(forward, m.world[3]);
        const float pixels = bounds.radius * pixelsPerUnit / (perspective ? std::max(depth, 1e-3f) : 1.0f);
        if (pixels < kCullBelowPixels) continue;
        drawn[i] = pixels < kCoarseBelowPixels ? meshes->Coarse(m.mesh) : m.mesh;
        if (drawn[i] != m.mesh) ++coarseMeshes;
        depths[i] = depth;
        order.push_back(i);
    }
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return drawn[a] != drawn[b] ? drawn[a] < drawn[b] : (depths[a] != depths[b] ? depths[a] < depths[b] : a < b);
    });
    visibleMeshes = order.size();
    if (order.empty()) return 0;
    instances.resize(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const MeshInstance& m = frame.meshes[order[i]];
        MeshInstanceData& d = instances[i];
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 4; ++c) d.rows[r * 4 + c] = m.world[c][r];
        }
        CopyColor(d.base, m.material.baseColor);
        d.base[3] = m.material.shininess;
        CopyColor(d.emissive, m.material.emissive);
        d.emissive[3] = m.material.specular;
    }
    Upload(instanceBuffer, GL_ARRAY_BUFFER, instances.data(), instances.size() * sizeof(MeshInstanceData));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // counter-clockwise around the outward normal reads clockwise in a left-handed view
    glUseProgram(meshProgram.Get());
    glUniformMatrix4fv(Uniform(meshProgram, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    const Vec3 direction = glm::length(frame.light.direction) > 0 ? glm::normalize(frame.light.direction) : -kUp;
    glUniform3fv(Uniform(meshProgram, "uLightDirection"), 1, glm::value_ptr(direction));
    const Color& lc = frame.light.color;
    const Vec3 lightColor = Vec3{lc.r, lc.g, lc.b} * frame.light.intensity;
    glUniform3fv(Uniform(meshProgram, "uLightColor"), 1, glm::value_ptr(lightColor));
    const Vec3 ambient{frame.light.ambient.r, frame.light.ambient.g, frame.light.ambient.b};
    glUniform3fv(Uniform(meshProgram, "uAmbient"), 1, glm::value_ptr(ambient));
    glUniform3fv(Uniform(meshProgram, "uCameraPosition"), 1, glm::value_ptr(frame.camera.position));

    std::size_t draws = 0;
    for (std::size_t begin = 0; begin < order.size();) {
        const MeshId id = drawn[order[begin]];
        std::size_t end = begin;
        while (end < order.size() && drawn[order[end]] == id) ++end;
        if (const GpuMesh* mesh = Mesh(id)) {
            glBindVertexArray(mesh->vao.Get());
            glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Get());
            const std::size_t base = begin * sizeof(MeshInstanceData);
            constexpr auto stride = static_cast<GLsizei>(sizeof(MeshInstanceData));
            for (GLuint r = 0; r < 3; ++r) {
                glVertexAttribPointer(3 + r, 4, GL_FLOAT, GL_FALSE, stride,
                                      Offset(base + offsetof(MeshInstanceData, rows) + r * 16));
            }
            glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(MeshInstanceData, base)));
            glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                                  Offset(base + offsetof(MeshInstanceData, emissive)));
            glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(end - begin));
            ++draws;
        }
        begin = end;
    }
    glDisable(GL_CULL_FACE);
    return draws;
}

std::size_t GlRenderer::Impl::DrawShadows(const RenderFrame& frame, const Mat4& viewProjection) {
    if (frame.shadows.empty()) return 0;
    shadows.clear();
    for (const BlobShadow& s : frame.shadows) {
        shadows.push_back({{s.position.x, s.position.y, s.position.z, s.radius}, std::clamp(s.opacity, 0.0f, 1.0f)});
    }
    Upload(shadowBuffer, GL_ARRAY_BUFFER, shadows.data(), shadows.size() * sizeof(ShadowData));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(shadowProgram.Get());
    glUniformMatrix4fv(Uniform(shadowProgram, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(shadowVao.Get());
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(shadows.size()));
    glDepthMask(GL_TRUE);
    return 1;
}

std::size_t GlRenderer::Impl::DrawParticles(const RenderFrame& frame, const Mat4& viewProjection) {
    if (frame.particles.empty()) return 0;
    particles.clear();
    for (const Particle& p : frame.particles) {
        ParticleData d{{p.position.x, p.position.y, p.position.z, p.size}, {}, glm::radians(p.rotationDegrees)};
        CopyColor(d.color, p.color);
        particles.push_back(d);
    }
    Upload(particleBuffer, GL_ARRAY_BUFFER, particles.data(), particles.size() * sizeof(ParticleData));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(particleProgram.Get());
    glUniformMatrix4fv(Uniform(particleProgram, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    // The view matrix's rows are the camera's axes in world space.
    const Mat4& v = frame.camera.view;
    const Vec3 right{v[0][0], v[1][0], v[2][0]};
    const Vec3 up{v[0][1], v[1][1], v[2][1]};
    glUniform3fv(Uniform(particleProgram, "uCameraRight"), 1, glm::value_ptr(right));
    glUniform3fv(Uniform(particleProgram, "uCameraUp"), 1, glm::value_ptr(up));
    glBindVertexArray(particleVao.Get());
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(particles.size()));
    glDepthMask(GL_TRUE);
    return 1;
}

std::size_t GlRenderer::Impl::DrawCanvas(const RenderFrame& frame, RenderStats& stats) {
    if (frame.canvas.Empty()) return 0;
    if (!BuildCanvasGeometry(frame.canvas, *font, atlas, canvas)) {
        // Full: start the atlas afresh with only what this frame needs.
        atlas.Reset();
        if (!BuildCanvasGeometry(frame.canvas, *font, atlas, canvas)) {
            log::Warning("render: the interface atlas cannot hold one frame's sprites and glyphs; some are missing");
        }
    }
    stats.canvasQuads = canvas.quads;
    stats.glyphs = canvas.glyphs;
    if (canvas.vertices.empty()) return 0;
    glBindTexture(GL_TEXTURE_2D, atlasTexture.Get());
    if (const auto rows = atlas.TakeDirtyRows()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        const auto rowBytes = static_cast<std::size_t>(atlas.Size()) * 4;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows->first, atlas.Size(), rows->second - rows->first, GL_RGBA,
                        GL_UNSIGNED_BYTE, atlas.Pixels().rgba.data() + static_cast<std::size_t>(rows->first) * rowBytes);
    }
    Upload(canvasBuffer, GL_ARRAY_BUFFER, canvas.vertices.data(), canvas.vertices.size() * sizeof(UiVertex));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(canvasProgram.Get());
    glUniform2f(Uniform(canvasProgram, "uScreen"), static_cast<float>(frame.width), static_cast<float>(frame.height));
    glUniform1i(Uniform(canvasProgram, "uAtlas"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(canvasVao.Get());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(canvas.vertices.size()));
    glDepthMask(GL_TRUE);
    return 1;
}

std::unique_ptr<GlRenderer> GlRenderer::Create(GlRendererOptions options) {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) {
        log::Error("render: no current OpenGL context");
        return nullptr;
    }
    const int have = epoxy_gl_version();
    const bool desktop = epoxy_is_desktop_gl();
    if ((desktop && have < 33) || (!desktop && have < 30)) {
        log::Error("render: OpenGL {} is too old: OpenGL 3.3 or OpenGL ES 3.0 is needed", version);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->meshes = options.meshes ? options.meshes : std::make_shared<const MeshLibrary>();
    impl->font = OpenFont(options.fontPath);
    impl->device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    impl->options = std::move(options);
    if (!impl->Build()) return nullptr;
    log::Info("render: OpenGL {} on {}", version, impl->device);
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(impl)));
}

GlRenderer::GlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

GlRenderer::~GlRenderer() = default;

std::string_view GlRenderer::Device() const {
    return impl_->device;
}

void GlRenderer::Render(const RenderFrame& frame) {
    Impl& r = *impl_;
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (!r.ResizeTarget(frame.width, frame.height)) return;

    glBindFramebuffer(GL_FRAMEBUFFER, r.framebuffer.Get());
    glViewport(0, 0, frame.width, frame.height);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const Mat4 viewProjection = frame.camera.projection * frame.camera.view;
    r.visibleMeshes = r.coarseMeshes = 0;
    std::size_t draws = r.DrawMeshes(frame, viewProjection);
    draws += r.DrawSky(frame);
    draws += r.DrawShadows(frame, viewProjection);
    draws += r.DrawParticles(frame, viewProjection);
    stats_.canvasQuads = stats_.glyphs = 0;
    draws += r.DrawCanvas(frame, stats_);
    glDisable(GL_BLEND);
    glBindVertexArray(0);

    if (r.options.presentToBoundFramebuffer) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, r.framebuffer.Get());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
        glBlitFramebuffer(0, 0, frame.width, frame.height, 0, 0, frame.width, frame.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    r.hasFrame = true;

    ++stats_.frames;
    stats_.drawCalls = draws;
    stats_.meshInstances = frame.meshes.size();
    stats_.visibleMeshInstances = r.visibleMeshes;
    stats_.coarseMeshInstances = r.coarseMeshes;
    stats_.shadows = frame.shadows.size();
    stats_.particles = frame.particles.size();
}

std::optional<Image> GlRenderer::CaptureLastFrame() {
    Impl& r = *impl_;
    if (!r.hasFrame) {
        log::Warning("render: no frame has been rendered yet");
        return std::nullopt;
    }
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, r.framebuffer.Get());
    Image image(r.width, r.height);
    std::vector<std::uint8_t> rows(image.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    // GL hands rows bottom first; pictures are top row first.
    const auto rowBytes = static_cast<std::size_t>(r.width) * 4;
    for (int y = 0; y < r.height; ++y) {
        std::memcpy(image.Pixel(0, y), rows.data() + static_cast<std::size_t>(r.height - 1 - y) * rowBytes, rowBytes);
    }
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // the frame is opaque
    return image;
}

} // namespace engine::render
