// A level-sized frame through the OpenGL renderer on Mesa's software rasteriser (offscreen),
// beside an empty frame of the same size measured in the same run.
//   2,000 meshes and a 60-element canvas at 720x1280: goal under 16 ms a frame
// The level frame also runs handed over in one piece, as a busy machine gets it (batch_tuner.hpp).
#include "engine/render/gl/gl_renderer.hpp"
#include "engine/render/gl/offscreen_context.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <epoxy/gl.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {

using namespace engine;
using namespace engine::render;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr double kGoalMs = 16.0;

struct Gl {
    std::unique_ptr<OffscreenContext> context = OffscreenContext::Create();
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<GlRenderer> onePiece; // never batches
    Gl() {
        if (!context) return;
        GlRendererOptions options;
        options.presentToBoundFramebuffer = false;
        renderer = GlRenderer::Create(options);
        options.batchTriangles = 0;
        onePiece = GlRenderer::Create(options);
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

Material Paint(Color c) {
    Material m;
    m.baseColor = c;
    return m;
}

void Add(RenderFrame& f, MeshKind kind, Vec3 position, Vec3 scale, Color color) {
    f.meshes.push_back(
        {BuiltinMesh(kind), glm::scale(glm::translate(Mat4(1.0f), position), scale), Paint(color)});
}

// A level as the runner camera sees it from the start: 600 units of track with its tiles,
// rails, gates, obstacles, costume pieces and diamonds (2,000 meshes), the hero's shadow and
// sparkles, and a HUD of 40 images and 20 labels.
RenderFrame LevelFrame() {
    RenderFrame f = EmptyFrame();
    f.sky = SkyGradient{};
    for (int i = 0; i < 200; ++i) {
        const float z = static_cast<float>(i) * 3.0f;
        Add(f, MeshKind::Box, {0, -0.25f, z}, {6, 0.5f, 3},
            i % 2 ? Color::Rgb(120, 200, 140) : Color::Rgb(100, 185, 125));
        Add(f, MeshKind::RoundedBox, {-3.2f, 0.1f, z}, {0.4f, 0.6f, 2.9f}, Color::White());
        Add(f, MeshKind::RoundedBox, {3.2f, 0.1f, z}, {0.4f, 0.6f, 2.9f}, Color::White());
        for (int d = 0; d < 3; ++d) {
            Add(f, MeshKind::Octahedron, {static_cast<float>(d - 1) * 1.6f, 0.8f, z + 1.0f},
                Vec3{0.6f}, Color::Rgb(80, 230, 255));
        }
        Add(f, i % 2 ? MeshKind::Cylinder : MeshKind::Cone,
            {i % 4 < 2 ? -2.0f : 2.0f, 0.5f, z + 2.0f}, Vec3{0.8f}, Color::Rgb(255, 120, 30));
        Add(f, i % 2 ? MeshKind::Sphere : MeshKind::Capsule, {i % 3 - 1.0f, 0.6f, z + 0.5f},
            Vec3{0.5f}, Color::Rgb(230, 60, 60));
        if (i % 2 == 0) { // a gate every 6 units: two posts and a bar
            Add(f, MeshKind::Box, {-2.8f, 1.0f, z}, {0.2f, 2.0f, 0.2f}, Color::Rgb(70, 130, 255));
            Add(f, MeshKind::Box, {2.8f, 1.0f, z}, {0.2f, 2.0f, 0.2f}, Color::Rgb(255, 170, 40));
            Add(f, MeshKind::Box, {0.0f, 2.1f, z}, {5.8f, 0.3f, 0.2f}, Color::Rgb(255, 170, 40));
        }
    }
    for (int i = 0; i < 100; ++i) {
        Add(f, MeshKind::Box, {i % 2 ? -5.0f : 5.0f, 1.0f, static_cast<float>(i) * 6.0f}, {1, 2, 1},
            Color::Rgb(150, 150, 170));
    }
    f.shadows.push_back({Vec3{0, 0, 0}, 0.7f, 0.5f});
    f.shadows.push_back({Vec3{0, 0, 40}, 0.9f, 0.5f});
    for (int i = 0; i < 40; ++i)
        f.particles.push_back({Vec3{0, 1 + i * 0.05f, 1}, 0.2f, Color::White(), 0});
    for (int i = 0; i < 40; ++i) {
        QuadItem q;
        q.rect = {static_cast<float>(i % 8) * 90, static_cast<float>(i / 8) * 200, 80, 80};
        q.sprite = i % 3 == 0 ? Sprite::RoundedRect(16)
                              : (i % 3 == 1 ? Sprite::Circle() : Sprite::Icon("star"));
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

void RunFrames(benchmark::State& state, const RenderFrame& frame, bool onePiece = false) {
    Gl& gl = Shared();
    GlRenderer* renderer = onePiece ? gl.onePiece.get() : gl.renderer.get();
    if (!renderer) {
        state.SkipWithError("no offscreen OpenGL context");
        return;
    }
    gl.context->MakeCurrent();
    renderer->Render(frame); // uploads meshes, fills the atlas
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        renderer->Render(frame);
        glFinish(); // the rasteriser's work belongs to the frame
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    const auto& stats = renderer->Stats();
    state.counters["ms_per_frame"] =
        elapsed.count() /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["goal_ms"] = kGoalMs;
    state.counters["draw_calls"] = static_cast<double>(stats.drawCalls);
    state.counters["meshes_in_view"] = static_cast<double>(stats.visibleMeshInstances);
}

void BM_Frame_Level2000Meshes60Canvas(benchmark::State& state) {
    const RenderFrame frame = LevelFrame();
    if (frame.meshes.size() != 2000 || frame.canvas.Size() != 60)
        state.SkipWithError("the level frame lost its size");
    RunFrames(state, frame);
}
BENCHMARK(BM_Frame_Level2000Meshes60Canvas)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Frame_Level2000Meshes60Canvas_OnePiece(benchmark::State& state) {
    RunFrames(state, LevelFrame(), true);
}
BENCHMARK(BM_Frame_Level2000Meshes60Canvas_OnePiece)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Frame_BaselineEmpty(benchmark::State& state) {
    RunFrames(state, EmptyFrame());
}
BENCHMARK(BM_Frame_BaselineEmpty)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
