/*
 * Sets up the passes on the current OpenGL context and runs each frame through them: meshes, sky
 * and billboards, then the canvas on top. The picture goes either straight into the framebuffer
 * the caller has bound or into an offscreen target, which is copied to the bound one when
 * presenting is on. Impl carries the passes and what is needed to read the last frame back later.
 * Each frame's timings feed the batch tuner, whose answer sets the batch size of the next. The
 * same context has to be current for creation, drawing, capture and destruction.
 */
#include "engine/render/gl/gl_renderer.hpp"

#include "engine/core/log.hpp"
#include "engine/render/canvas_geometry.hpp"
#include "engine/render/gl/batch_tuner.hpp"
#include "engine/render/gl/billboard_pass.hpp"
#include "engine/render/gl/canvas_pass.hpp"
#include "engine/render/gl/driver_traits.hpp"
#include "engine/render/gl/frame_target.hpp"
#include "engine/render/gl/mesh_pass.hpp"
#include "engine/render/gl/sky_pass.hpp"

#include <chrono>
#include <ctime>
#include <string>

namespace engine::render {

struct GlRenderer::Impl {
    bool present = true;
    bool direct = false;
    // What the last frame was drawn into, when drawn straight into a bound framebuffer.
    std::optional<GLuint> directTarget;
    int directWidth = 0;
    int directHeight = 0;
    std::string device;
    gl::FrameTarget target;
    // Optional because building a pass needs GL: Create fills them once the context has passed its
    // version check, and Render relies on all four being there.
    std::optional<gl::MeshPass> meshes;
    std::optional<gl::SkyPass> sky;
    std::optional<gl::BillboardPass> billboards;
    std::optional<gl::CanvasPass> canvas;
    std::optional<std::size_t> fixedBatch; // as the options ask; else tuned
    gl::BatchTuner tuner{0};
};

namespace {

// Only differences between two readings mean anything, and the steady clock does not jump when the
// system time is set.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The CPU time this thread has had, which falls behind the clock when other threads take its
// core (batch_tuner.hpp); null where the system cannot tell.
std::optional<double> ThreadCpuSeconds() {
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return std::nullopt;
    // Whole seconds plus nanoseconds: 2 s and 500000000 ns make 2.5.
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

} // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(GlRendererOptions options) {
    // glGetString gives null when no context is current, so this comes before the other queries.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) {
        log::Error("render: no current OpenGL context");
        return nullptr;
    }
    // The version is ten times the major number plus the minor, so 3.3 reads as 33. ES numbers its
    // versions separately, hence the two limits.
    const int have = epoxy_gl_version();
    const bool desktop = epoxy_is_desktop_gl();
    if ((desktop && have < 33) || (!desktop && have < 30)) {
        log::Error("render: OpenGL {} is too old: OpenGL 3.3 or OpenGL ES 3.0 is needed", version);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->present = options.presentToBoundFramebuffer;
    impl->direct = options.drawIntoBoundFramebuffer;
    impl->device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // A missing library is replaced by an empty one, so the mesh pass gets a real object either
    // way.
    impl->meshes.emplace(options.meshes ? options.meshes : std::make_shared<const MeshLibrary>());
    impl->fixedBatch = options.batchTriangles;
    // The device name is known only now, so the placeholder tuner is replaced here. On a GPU the
    // size is 0, which keeps the tuner idle.
    impl->tuner = gl::BatchTuner(gl::DefaultBatchTriangles(impl->device));
    impl->sky.emplace();
    impl->billboards.emplace();
    impl->canvas.emplace(options.fontPath);
    log::Info("render: {} on {}", version, impl->device);
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(impl)));
}

GlRenderer::GlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because deleting Impl needs its complete type, which the header does not have to
// expose.
GlRenderer::~GlRenderer() = default;

std::string_view GlRenderer::Device() const {
    return impl_->device;
}

void GlRenderer::Render(const RenderFrame& frame) {
    Impl& r = *impl_;
    const double wallStart = WallSeconds();
    const std::optional<double> cpuStart = ThreadCpuSeconds();
    // A fixed size overrides the tuner even when it is 0, since the test is whether one was given
    // and not its value.
    const std::size_t batch = r.fixedBatch ? *r.fixedBatch : r.tuner.BatchSize();
    GLint bound = 0;
    // Read before Resize, which binds a framebuffer of its own when it rebuilds; the caller's
    // binding would be lost otherwise.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    if (r.direct) {
        // Drawing direct skips Resize and its size check, so the size is tested here. A refused
        // frame leaves the statistics and the tuner as they were.
        if (frame.width <= 0 || frame.height <= 0) {
            log::Error("render: frame size {}x{} is not drawable", frame.width, frame.height);
            return;
        }
    } else if (!r.target.Resize(frame.width, frame.height)) {
        return;
    }
    const auto drawInto = r.direct ? static_cast<GLuint>(bound) : r.target.FramebufferId();

    glBindFramebuffer(GL_FRAMEBUFFER, drawInto);
    glViewport(0, 0, frame.width, frame.height);
    glDisable(GL_BLEND);
    // glClear obeys the depth mask: with writes off, the old depth would survive and hide parts of
    // the new frame.
    glDepthMask(GL_TRUE);
    // Under an interface that covers the whole screen (the loading cover) nothing of the scene
    // shows: the cover is drawn as a clear, and the first frames need no program for it.
    const std::optional<Color> cover = ScreenCover(
        frame.canvas, {static_cast<float>(frame.width), static_cast<float>(frame.height)});
    const Color clear = cover.value_or(frame.clearColor);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    std::size_t draws = 0;
    if (cover) {
        // The mesh pass does not run under a cover, so its counts would otherwise still be those
        // of an earlier frame.
        stats_.visibleMeshInstances = stats_.coarseMeshInstances = 0;
    } else {
        // Opaque first, so the sky and everything blended are tested against their depth.
        draws += r.meshes->Draw(frame, stats_, batch);
        draws += r.sky->Draw(frame);
        draws += r.billboards->Draw(frame);
    }
    // Runs under a cover as well, which also brings the canvas counts up to date.
    draws += r.canvas->Draw(frame, stats_);

    if (r.direct) {
        r.directTarget = static_cast<GLuint>(bound);
        r.directWidth = frame.width;
        r.directHeight = frame.height;
    } else {
        if (r.present) {
            // Reading and drawing are bound apart so the blit can go from the offscreen target to
            // the caller's framebuffer. Both rectangles are the same size, so pixels are copied
            // one to one.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, r.target.FramebufferId());
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(bound));
            glBlitFramebuffer(0, 0, frame.width, frame.height, 0, 0, frame.width, frame.height,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        r.target.MarkDrawn();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));

    // Without both CPU readings the tuner is not told of the frame and keeps its present choice. A
    // frame of 0.016 s with 0.012 s of CPU time adds a share of 0.75, above the limit of 0.7.
    if (const std::optional<double> cpuEnd = ThreadCpuSeconds(); cpuStart && cpuEnd)
        r.tuner.EndFrame(WallSeconds() - wallStart, *cpuEnd - *cpuStart);
    // Reached only by frames that were drawn, so refused sizes are not counted.
    ++stats_.frames;
    stats_.drawCalls = draws;
    stats_.meshInstances = frame.meshes.size();
    stats_.shadows = frame.shadows.size();
    stats_.particles = frame.particles.size();
}

std::optional<Image> GlRenderer::CaptureLastFrame() {
    const Impl& r = *impl_;
    if (!r.direct) return r.target.Read();
    // Framebuffer 0 is the default one and a valid target, so an empty optional marks that nothing
    // was drawn yet.
    if (!r.directTarget) {
        log::Warning("render: no frame has been rendered yet");
        return std::nullopt;
    }
    // Reads what the framebuffer holds now, at the size of the last frame; the caller must not
    // have deleted it since.
    return gl::ReadFramebuffer(*r.directTarget, r.directWidth, r.directHeight);
}

} // namespace engine::render
