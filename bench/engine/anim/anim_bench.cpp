// The animation module's per-frame cost, each beside the plain code it must stay close to.
//   100 animators of 15 keyed bones: goal within 3x of writing the same poses directly
//   20 looping effects holding 10,000 live particles: goal within 2x of a plain loop doing the
//   same integration and curve reads
#include "bench/support/loop_clock.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/keyframes.hpp"
#include "engine/anim/particle_effect.hpp"
#include "engine/scene/runtime.hpp"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int kHeroes = 100;
// With 100 heroes this makes 1,500 bones posed each frame.
constexpr int kBones = 15;
constexpr int kEffects = 20;

std::string BoneName(int i) {
    return "bone" + std::to_string(i);
}

// Key times are fractions of the clip, from 0 to 1. The first and last keys are equal, so the loop
// closes without a jump.
std::vector<engine::RotationKey> Swing() {
    return {{0.0f, engine::AngleAxisDegrees(-30.0f, engine::kRight)},
            {0.5f, engine::AngleAxisDegrees(30.0f, engine::kRight)},
            {1.0f, engine::AngleAxisDegrees(-30.0f, engine::kRight)}};
}

// The scene both animator benchmarks use: every hero is a chain of bones named as the clip's
// tracks are, and `bones` lists them all for the baseline to write directly.
struct Heroes {
    engine::Runtime rt;
    std::vector<engine::GameObject*> bones;
    Heroes() {
        rt.AddSceneToBuild("main", nullptr);
        rt.LoadSceneNow(0);
        engine::ClipDefinition run{.name = "run", .duration = 0.7f, .loop = true};
        for (int b = 0; b < kBones; ++b)
            run.tracks.push_back(engine::RotationTrack(BoneName(b), Swing()));
        // One controller, and so one clip, is shared by all the heroes.
        auto controller = std::make_shared<engine::AnimatorController>("hero");
        controller->AddState({"Run", engine::MakeClip(std::move(run))});
        for (int h = 0; h < kHeroes; ++h) {
            engine::GameObject& hero = rt.CreateObject("hero");
            engine::GameObject* parent = &hero;
            for (int b = 0; b < kBones; ++b) {
                // Each bone hangs from the one before, so the hierarchy is 15 deep and not a flat
                // row of children.
                parent = &parent->AddChild(BoneName(b));
                bones.push_back(parent);
            }
            hero.AddComponent<engine::Animator>(controller);
        }
        // The first frame is stepped here, before either benchmark starts its clock, so its
        // one-off work isn't counted.
        rt.Step();
    }
};

// Times whole runtime steps, so the per-bone figure also carries the frame loop's own cost.
void BM_Animators_Module(benchmark::State& state) {
    Heroes heroes;
    const bench::LoopClock clock;
    for (auto _ : state)
        heroes.rt.Step();
    clock.Report(state, "ns_per_bone", bench::kNanoseconds,
                 static_cast<double>(state.iterations()) * kHeroes * kBones);
}
BENCHMARK(BM_Animators_Module);

// The same bones posed by hand: sample the same track and write the local placement.
void BM_Animators_BaselineDirectPoseWrites(benchmark::State& state) {
    // Only the bones are used here: the runtime isn't stepped again, so the animators don't run
    // beside the direct writes.
    Heroes heroes;
    const engine::BoneTrack track = engine::RotationTrack("b", Swing());
    float t = 0.0f;
    const bench::LoopClock clock;
    for (auto _ : state) {
        // A frame of 1/60 s in a 0.7 s clip advances 1/42 of it, about 0.024, so a swing takes 42
        // frames.
        t += 1.0f / 60.0f / 0.7f;
        // Subtracting 1 keeps the overshoot, so the phase doesn't drift at each wrap.
        if (t >= 1.0f) t -= 1.0f;
        for (engine::GameObject* bone : heroes.bones) {
            engine::BonePose pose;
            track.pose(t, pose);
            engine::Transform& tr = bone->transform();
            tr.SetLocalPosition(pose.position);
            tr.SetLocalRotation(pose.rotation);
            tr.SetLocalScale(pose.scale);
        }
        // Makes the compiler treat the written poses as read, so it can't drop the work.
        benchmark::ClobberMemory();
    }
    clock.Report(state, "ns_per_bone", bench::kNanoseconds,
                 static_cast<double>(state.iterations()) * kHeroes * kBones);
}
BENCHMARK(BM_Animators_BaselineDirectPoseWrites);

// Both particle benchmarks take their gravity and curves from here, which keeps the arithmetic
// comparable.
engine::ParticleEffectSettings Fountain() {
    engine::ParticleEffectSettings s;
    s.looping = true;
    s.rateOverTime = 500.0f; // with a 1 s life: 500 live particles each
    // Equal bounds give every particle the same life, which holds the live count steady: 500 a
    // second for 1 s, over 20 effects, is 10,000.
    s.startLifetime = {1.0f, 1.0f};
    s.startSpeed = {2.0f, 4.0f};
    s.gravity = {0.0f, -9.81f, 0.0f};
    s.sizeOverLifetime = engine::FloatCurve::Linear(1.0f, 0.0f);
    s.colorOverLifetime =
        engine::ColorGradient::Linear(engine::Color::White(), engine::Color::Clear());
    return s;
}

void BM_Particles_Module(benchmark::State& state) {
    engine::Runtime rt;
    rt.AddSceneToBuild("main", nullptr);
    rt.LoadSceneNow(0);
    std::vector<engine::ParticleEffect*> effects;
    for (int i = 0; i < kEffects; ++i) {
        auto& fx = rt.CreateObject("fx").AddComponent<engine::ParticleEffect>(Fountain());
        fx.Play();
        effects.push_back(&fx);
    }
    rt.Run(90); // past one lifetime: births and deaths balance
    std::size_t live = 0;
    const bench::LoopClock clock;
    for (auto _ : state)
        rt.Step();
    // Counted once, after the timed loop, and multiplied by the iterations below; that stands for
    // the whole run only because the count is steady by then.
    for (const auto* fx : effects)
        live += fx->particleCount();
    state.counters["live_particles"] = static_cast<double>(live);
    clock.Report(state, "ns_per_particle", bench::kNanoseconds,
                 static_cast<double>(state.iterations()) * static_cast<double>(live));
}
BENCHMARK(BM_Particles_Module);

// The same number of particles in one array of structs: age, integrate, read both curves.
void BM_Particles_BaselinePlainLoop(benchmark::State& state) {
    struct P {
        engine::Vec3 position, velocity;
        float age, lifetime, size;
        engine::Color color;
    };
    const auto settings = Fountain();
    // The 500 has to follow Fountain's rate times its lifetime, or the two benchmarks no longer
    // handle equal numbers.
    std::vector<P> particles(kEffects * 500);
    // Starting ages are spread evenly over the lifetime: particle 250 of each 500 starts at 0.5 s.
    // Rebirths are thus spread over the frames and don't all fall in one.
    for (std::size_t i = 0; i < particles.size(); ++i)
        particles[i] = {{0, 0, 0}, {0, 3, 0}, static_cast<float>(i % 500) / 500.0f, 1.0f, 1.0f, {}};
    const float dt = 1.0f / 60.0f;
    const bench::LoopClock clock;
    for (auto _ : state) {
        for (P& p : particles) {
            p.age += dt;
            // Only the age is wound back; position and velocity run on, since their values don't
            // change the amount of arithmetic.
            if (p.age >= p.lifetime) p.age -= p.lifetime; // reborn in place
            p.velocity += settings.gravity * dt;
            p.position += p.velocity * dt;
            // The curves are read by the fraction of life spent, which the wrap above keeps below
            // 1.
            const float life = p.age / p.lifetime;
            p.size = settings.sizeOverLifetime.Evaluate(life);
            p.color = settings.colorOverLifetime.Evaluate(life);
        }
        benchmark::ClobberMemory();
    }
    clock.Report(state, "ns_per_particle", bench::kNanoseconds,
                 static_cast<double>(state.iterations()) * static_cast<double>(particles.size()));
}
BENCHMARK(BM_Particles_BaselinePlainLoop);

} // namespace
