// The runtime core's hot paths, each beside the plain code it must stay close to.
//   per-frame callbacks of 10,000 components: goal within 2x of the plain virtual loop
//   resuming 10,000 waiting routines: goal under 100 ns a routine, beside bare C++20 coroutines
//   raising an event with 4 handlers: goal within 3x of 4 std::function in a vector
#include "bench/support/loop_clock.hpp"
#include "engine/scene/runtime.hpp"

#include <benchmark/benchmark.h>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kCount = 10000;

struct Ticker : engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

void BM_PerFrameCallbacks_Runtime(benchmark::State& state) {
    engine::Runtime rt;
    rt.AddSceneToBuild("main", nullptr);
    rt.LoadSceneNow(0);
    for (int i = 0; i < kCount; ++i)
        rt.CreateObject("o").AddComponent<Ticker>();
    rt.Step();
    const bench::LoopClock clock;
    for (auto _ : state)
        rt.Step();
    clock.Report(state, "ns_per_component", bench::kNanoseconds,
                 static_cast<double>(state.iterations()) * kCount);
}
BENCHMARK(BM_PerFrameCallbacks_Runtime);

// The same components' Update called through a plain vector: what the frame loop adds on top.
void BM_PerFrameCallbacks_BaselinePlainVirtualLoop(benchmark::State& state) {
    engine::Runtime rt;
    rt.AddSceneToBuild("main", nullptr);
    rt.LoadSceneNow(0);
    std::vector<engine::Component*> items;
    for (int i = 0; i < kCount; ++i)
        items.push_back(&rt.CreateObject("o").AddComponent<Ticker>());
    const bench::LoopClock clock;
    for (auto _ : state) {
        for (engine::Component* c : items)
            c->Update();
        benchmark::ClobberMemory();
    }
    clock.Report(state, "ns_per_component", bench::kNanoseconds,
                 static_cast<double>(state.iterations()) * kCount);
}
BENCHMARK(BM_PerFrameCallbacks_BaselinePlainVirtualLoop);

struct Waiter : engine::Component {
    int resumed = 0;
    engine::Routine Loop() {
        for (;;) {
            co_await engine::WaitNextFrame{};
            ++resumed;
        }
    }
};

void BM_ResumeWaitingRoutines(benchmark::State& state) {
    engine::Runtime rt;
    rt.AddSceneToBuild("main", nullptr);
    rt.LoadSceneNow(0);
    auto& w = rt.CreateObject("w").AddComponent<Waiter>();
    for (int i = 0; i < kCount; ++i)
        w.StartRoutine(w.Loop());
    rt.Step();
    const bench::LoopClock clock;
    for (auto _ : state)
        rt.routines().ResumeFrameWaits(), rt.time().BeginFrame(1.0 / 60.0);
    clock.Report(state, "ns_per_routine", bench::kNanoseconds,
                 static_cast<double>(state.iterations()) * kCount);
}
BENCHMARK(BM_ResumeWaitingRoutines);

// Baseline: the same number of bare C++20 coroutines, each suspended in a loop and resumed
// once an iteration from a vector of handles: what a resume costs with no runtime at all.
struct PlainCoroutine {
    struct promise_type {
        PlainCoroutine get_return_object() {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

PlainCoroutine PlainLoop(int& resumed) {
    for (;;) {
        co_await std::suspend_always{};
        ++resumed;
    }
}

void BM_ResumeWaitingRoutines_BaselinePlainCoroutines(benchmark::State& state) {
    int resumed = 0;
    std::vector<std::coroutine_handle<PlainCoroutine::promise_type>> handles;
    for (int i = 0; i < kCount; ++i) {
        handles.push_back(PlainLoop(resumed).handle);
        handles.back().resume(); // to its first wait, as a started routine is
    }
    const bench::LoopClock clock;
    for (auto _ : state) {
        for (auto h : handles)
            h.resume();
        benchmark::DoNotOptimize(resumed);
    }
    clock.Report(state, "ns_per_routine", bench::kNanoseconds,
                 static_cast<double>(state.iterations()) * kCount);
    for (auto h : handles)
        h.destroy();
}
BENCHMARK(BM_ResumeWaitingRoutines_BaselinePlainCoroutines);

struct Handler : engine::Component {
    int hits = 0;
    void On(int v) { hits += v; }
};

void BM_EventRaise4Handlers(benchmark::State& state) {
    engine::Runtime rt;
    rt.AddSceneToBuild("main", nullptr);
    rt.LoadSceneNow(0);
    engine::Event<int> ev;
    std::vector<Handler*> hs;
    for (int i = 0; i < 4; ++i) {
        auto& h = rt.CreateObject("h").AddComponent<Handler>();
        ev.Add(&h, &Handler::On);
        hs.push_back(&h);
    }
    for (auto _ : state) {
        ev.Raise(1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EventRaise4Handlers);

void BM_EventRaise4Handlers_BaselineStdFunctionVector(benchmark::State& state) {
    std::vector<Handler> hs(4);
    std::vector<std::function<void(int)>> fns;
    for (auto& h : hs)
        fns.emplace_back([&h](int v) { h.On(v); });
    for (auto _ : state) {
        for (auto& f : fns)
            f(1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EventRaise4Handlers_BaselineStdFunctionVector);

} // namespace
