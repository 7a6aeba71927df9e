// A real level frame as a player gets it: the whole game steps one frame on the largest shipped
// level, then the scene renderer collects what the camera sees and the canvas, and OpenGL draws
// it offscreen at the screen's size (the renderer the headless screenshot uses, Mesa's software
// rasteriser here), finished before the next frame. Two phases: the run (the hero behind a held
// press, one piece always in flight) and the battle (the knocked-out enemy's puppet in flight).
// Beside them, in the same run, the same for an empty scene (and, with the filter "Frame", the
// frames without drawing of run_frame_bench.cpp and battle_frame_bench.cpp).
// Measured on a 15-core machine under heavy load (load average about 40), RelWithDebInfo, at
// 720x1280: a run frame 34 ms of wall time (3.2 ms of it the game thread's CPU; 352 meshes in
// view, 29 draw calls), a battle frame 38 ms (1.4 ms), the empty scene 3.6 ms (0.2 ms): the
// software rasteriser on a loaded machine is nearly all of it.
//
// Run: cmake --preset bench && cmake --build --preset bench && build/bench/bench/game/bench_game
//      --benchmark_filter=RenderedFrame

#include "bench/game/flying_enemy.hpp"
#include "bench/game/running_game.hpp"
#include "engine/render/gl/headless_renderer.hpp"
#include "engine/render_scene/scene_renderer.hpp"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <memory>

namespace {

// One offscreen renderer for the whole run: made once, as the program makes it once.
engine::render::Renderer* OffscreenGl() {
    static const std::unique_ptr<engine::render::Renderer> renderer =
        engine::render::CreateHeadlessRenderer(engine::render::HeadlessKind::Offscreen);
    return renderer->Name() == "offscreen OpenGL" ? renderer.get() : nullptr;
}

// Steps one frame of `rt` and draws it; false when there is no OpenGL to draw with.
struct FrameDrawer {
    engine::render::Renderer* renderer = OffscreenGl();
    engine::render::RenderFrame frame;

    void Draw(engine::Runtime& rt) {
        rt.Step();
        const engine::Vec2 size = rt.Module<engine::ui::Interface>().screenSize();
        rt.Module<engine::render::SceneRenderer>().Collect(frame, static_cast<int>(size.x),
                                                           static_cast<int>(size.y));
        renderer->Render(frame);
        glFinish(); // the rasteriser's work belongs to the frame
    }
    void Report(benchmark::State& state) const {
        const auto& stats = renderer->Stats();
        state.counters["meshes_in_view"] = static_cast<double>(stats.visibleMeshInstances);
        state.counters["draw_calls"] = static_cast<double>(stats.drawCalls);
    }
};

void BM_RenderedFrame_Run(benchmark::State& state) {
    FrameDrawer drawer;
    if (!drawer.renderer) {
        state.SkipWithError("no offscreen OpenGL context");
        return;
    }
    const game::level::LevelDefinition level = bench::LoadLevel(1);
    auto game = std::make_unique<bench::RunningGame>(level);
    drawer.Draw(game->rt); // uploads meshes, fills the atlas
    for (auto _ : state) {
        bench::KeepRunning(state, game, level);
        drawer.Draw(game->rt);
    }
    drawer.Report(state);
    state.SetLabel(bench::LargestLevel().filename().string());
}
BENCHMARK(BM_RenderedFrame_Run)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderedFrame_Battle(benchmark::State& state) {
    FrameDrawer drawer;
    if (!drawer.renderer) {
        state.SkipWithError("no offscreen OpenGL context");
        return;
    }
    const game::level::LevelDefinition level = bench::LoadLevel(1);
    auto game = std::make_unique<bench::FlyingEnemy>(level);
    drawer.Draw(game->rt);
    for (auto _ : state) {
        bench::KeepFlying(state, game, level);
        drawer.Draw(game->rt);
    }
    drawer.Report(state);
    state.SetLabel(bench::LargestLevel().filename().string());
}
// A fixed count of frames (about two flights): building the game for the next flight takes
// seconds, which the timing leaves out but the run would not.
BENCHMARK(BM_RenderedFrame_Battle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(400);

void BM_RenderedFrame_BaselineEmptyScene(benchmark::State& state) {
    FrameDrawer drawer;
    if (!drawer.renderer) {
        state.SkipWithError("no offscreen OpenGL context");
        return;
    }
    engine::Runtime rt;
    engine::CreateRuntimeModules(rt);
    rt.AddSceneToBuild("empty", [](engine::Scene& scene) { scene.CreateObject("Empty"); });
    rt.LoadSceneNow(0);
    drawer.Draw(rt);
    for (auto _ : state)
        drawer.Draw(rt);
    drawer.Report(state);
}
BENCHMARK(BM_RenderedFrame_BaselineEmptyScene)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
