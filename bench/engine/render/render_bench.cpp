// A level-sized frame through the OpenGL renderer on Mesa's software rasteriser (offscreen),
// beside an empty frame of the same size measured in the same run.
//   2,000 meshes and a 60-element canvas at 720x1280: goal under 16 ms a frame
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/gl_renderer.hpp"
#include "engine/render/gl/offscreen_context.hpp"

namespace {

using namespace engine;
using namespace engine::render;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr double kGoalMs = 16.0;

struct Gl {
    std::unique_ptr<OffscreenContext> context = OffscreenContext::Create();
    std::unique_ptr<GlRenderer> renderer;
    Gl() {
        if (!context) return;
        GlRendererOptions options;
        options.presentToBoundFramebuffer = false;
        renderer = GlRenderer::Create(options);
    }
};

Gl& Shared() {
    static Gl gl;
    return gl;
}

RenderFrame EmptyFrame() {
    RenderFrame f;
    f.width = kWidth;
    f.height = kHeight;
    f.camera = MakePerspectiveCamera(Vec3{0, 8, -10}, EulerDegrees(Vec3{25, 0, 0}), 60.0f,
                                     static_cast<float>(kWidth) / kHeight);
    return f;
}

// A track 200 units long: tiles, rails, pickups and props of every built-in kind.
RenderFrame LevelFrame() {
    RenderFrame f = EmptyFrame();
    f.sky = SkyGradient{};
    for (int i = 0; i < 2000; ++i) {
        const auto kind = static_cast<MeshKind>(i % kMeshKindCount);
        const float x = static_cast<float>(i % 5) * 1.6f - 3.2f;
        const float z = static_cast<float>(i / 5) * 0.5f;
        Material m;
        m.baseColor = Color::Rgb(60 + i % 190, 120, 255 - i % 200);
        f.meshes.push_back({BuiltinMesh(kind), glm::translate(Mat4(1.0f), Vec3{x, 0.5f, z}), m});
    }
    for (int i = 0; i < 8; ++i) f.shadows.push_back({Vec3{static_cast<float>(i) - 4, 0, 4}, 0.6f, 0.5f});
    for (int i = 0; i < 40; ++i) f.particles.push_back({Vec3{0, 1 + i * 0.05f, 3}, 0.2f, Color::White(), 0});
    for (int i = 0; i < 40; ++i) {
        QuadItem q;
        q.rect = {static_cast<float>(i % 8) * 90, static_cast<float>(i / 8) * 200, 80, 80};
        q.sprite = i % 3 == 0 ? Sprite::RoundedRect(16) : (i % 3 == 1 ? Sprite::Circle() : Sprite::Icon(IconKind::Star));
        q.type = i % 3 == 0 ? ImageType::Sliced : ImageType::Simple;
        q.color = Color::Rgb(255, 200, 40, 220);
        f.canvas.Add(i % 4, q);
    }
    for (int i = 0; i < 20; ++i) {
        TextItem t;
        t.text = fmt::format("Level {} x{}", i + 1, i * 3);
        t.rect = {0, static_cast<float>(i) * 60, 720, 60};
        t.fontSize = 32;
        t.color = Color::White();
        f.canvas.Add(5, t);
    }
    return f;
}

void RunFrames(benchmark::State& state, const RenderFrame& frame) {
    Gl& gl = Shared();
    if (!gl.renderer) {
        state.SkipWithError("no offscreen OpenGL context");
        return;
    }
    gl.context->MakeCurrent();
    gl.renderer->Render(frame);  // uploads meshes, fills the atlas
    glFinish();
    for (auto _ : state) {
        gl.renderer->Render(frame);
        glFinish();  // the rasteriser's work belongs to the frame
    }
    state.counters["ms_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) / 1000.0,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["goal_ms"] = kGoalMs;
    state.counters["draw_calls"] = static_cast<double>(gl.renderer->Stats().drawCalls);
}

void BM_Frame_Level2000Meshes60Canvas(benchmark::State& state) {
    RunFrames(state, LevelFrame());
}
BENCHMARK(BM_Frame_Level2000Meshes60Canvas)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Frame_BaselineEmpty(benchmark::State& state) {
    RunFrames(state, EmptyFrame());
}
BENCHMARK(BM_Frame_BaselineEmpty)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
