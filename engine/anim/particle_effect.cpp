/*
 * Spawns particles from a cone at a steady rate and in bursts, moves them, and sizes and colours
 * them by their age. SetSettings() corrects values before storing them, and the simulation relies
 * on those ranges. Playing or emitting registers the effect with AnimationModule through Track().
 * Simulate() is the step: it moves the existing particles, lets Emission() turn elapsed time into
 * counts for EmitNow(), refreshes size and colour, and unregisters the effect once it is no longer
 * alive.
 */
#include "engine/anim/particle_effect.hpp"

#include "engine/anim/animation_module.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// A loop of cycles shorter than a frame is still stepped cycle by cycle; this bounds the work
// of one step (a 1 ms looping cycle in a 1/3 s frame needs 334).
constexpr int kMaxCyclesPerStep = 1000;

// Sets v to at least `low` (and a finite number), saying so when it was not.
void AtLeast(float& v, float low, float fallback, std::string_view field) {
    if (std::isfinite(v) && v >= low) return;
    log::Error("particle effect: {} {} is out of range; using {}", field, v, fallback);
    v = fallback;
}

// The lower end is corrected first because it is the fallback for the upper one: a range of 2 to
// NaN becomes 2 to 2. A reversed range is swapped, so 3 to 1 becomes 1 to 3.
void CheckRange(FloatRange& r, float low, std::string_view field) {
    AtLeast(r.min, low, low, field);
    AtLeast(r.max, low, r.min, field);
    if (r.min > r.max) {
        log::Error("particle effect: {} runs from {} down to {}; using {} to {}", field, r.min,
                   r.max, r.max, r.min);
        std::swap(r.min, r.max);
    }
}

} // namespace

ParticleEffect::ParticleEffect(ParticleEffectSettings settings) {
    SetSettings(std::move(settings));
}

// Only the settings are copied; the copy starts with no particles, not playing and not registered.
ParticleEffect::ParticleEffect(const ParticleEffect& other)
    : Cloneable(other), settings_(other.settings_) {}

void ParticleEffect::SetSettings(ParticleEffectSettings s) {
    // Emission() steps through whole cycles, so a cycle must have some length for it to use up
    // time.
    if (!(std::isfinite(s.duration) && s.duration > 0.0f)) {
        log::Error("particle effect: duration {} is not a positive number of seconds; using 1",
                   s.duration);
        s.duration = 1.0f;
    }
    if (s.maxParticles < 0) {
        log::Error("particle effect: maxParticles {} is negative; using 0", s.maxParticles);
        s.maxParticles = 0;
    }
    CheckRange(s.startLifetime, 0.0f, "startLifetime");
    CheckRange(s.startSpeed, -1e6f, "startSpeed");
    CheckRange(s.startSize, 0.0f, "startSize");
    CheckRange(s.startRotation, -1e6f, "startRotation");
    AtLeast(s.rateOverTime, 0.0f, 0.0f, "rateOverTime");
    AtLeast(s.coneAngle, 0.0f, 0.0f, "coneAngle");
    if (s.coneAngle > 180.0f) {
        log::Error("particle effect: coneAngle {} is past 180 degrees; using 180", s.coneAngle);
        s.coneAngle = 180.0f;
    }
    AtLeast(s.coneRadius, 0.0f, 0.0f, "coneRadius");
    for (ParticleBurst& b : s.bursts) {
        AtLeast(b.time, 0.0f, 0.0f, "burst time");
        // This compares with the duration as corrected above. A burst exactly at the end of the
        // cycle still fires.
        if (b.time > s.duration)
            log::Warning(
                "particle effect: a burst at {} s lies past the {} s cycle and never fires", b.time,
                s.duration);
        AtLeast(b.interval, 0.0f, 0.0f, "burst interval");
        if (b.count < 0 || b.cycles < 1) {
            log::Error("particle effect: a burst of {} particles, {} times, is out of range; "
                       "using at least 0 particles once",
                       b.count, b.cycles);
            b.count = std::max(b.count, 0);
            b.cycles = std::max(b.cycles, 1);
        }
    }
    if (!std::isfinite(s.gravity.x) || !std::isfinite(s.gravity.y) || !std::isfinite(s.gravity.z)) {
        log::Error("particle effect: gravity is not finite; using none");
        s.gravity = Vec3(0.0f);
    }
    // Live particles keep their lifetime and start size, but follow the new colours, curves and
    // gravity from the next step. A lower maxParticles removes none of them; it only holds back
    // new ones.
    settings_ = std::move(s);
}

// ---------------------------------------------------------------- lifecycle

void ParticleEffect::OnEnable() {
    if (settings_.playOnAwake && !playing_) PlaySelf();
    // This also registers an effect that is alive without PlaySelf() having just run, such as one
    // with particles left from before it was disabled. Track() ignores a second call.
    if (AliveSelf()) Track();
}

void ParticleEffect::OnDisable() {
    // playing_ and the particles are kept, so enabling the effect again resumes them.
    Untrack();
}

void ParticleEffect::Track() {
    // tracked_ mirrors the registration, so that an effect is added once and removed once however
    // often it is played or stopped.
    if (tracked_ || !isActiveAndEnabled()) return;
    runtime().Module<AnimationModule>().Add(*this);
    tracked_ = true;
}

void ParticleEffect::Untrack() {
    if (!tracked_) return;
    if (auto* m = runtime().FindModule<AnimationModule>()) m->Remove(*this);
    tracked_ = false;
}

template <class F>
void ParticleEffect::ForEachEffect(bool withChildren, bool includeInactive, F&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleEffect* e : gameObject().GetComponentsInChildren<ParticleEffect>(includeInactive))
        fn(*e);
}

void ParticleEffect::Play(bool withChildren) {
    ForEachEffect(withChildren, false, [](ParticleEffect& e) { e.PlaySelf(); });
}

void ParticleEffect::Stop(bool withChildren) {
    // Inactive children are included here and in Clear(), but not in Play(), since PlaySelf()
    // would refuse them anyway.
    ForEachEffect(withChildren, true, [](ParticleEffect& e) { e.StopSelf(); });
}

void ParticleEffect::Clear(bool withChildren) {
    ForEachEffect(withChildren, true, [](ParticleEffect& e) { e.particles_.Clear(); });
}

// Playable as soon as it is enabled on an active object, even before its OnEnable (in a scene
// being built); it is stepped from its OnEnable on.
bool ParticleEffect::Playable() const {
    return enabled() && gameObject().activeInHierarchy();
}

void ParticleEffect::PlaySelf() {
    // Playing an effect that already plays does not restart it. After a stop it starts a new
    // cycle, and the particles still alive stay.
    if (playing_ || !Playable()) return;
    playing_ = emitting_ = true;
    cycleFresh_ = true;
    cycleTime_ = 0.0;
    rateCarry_ = 0.0;
    Track();
}

void ParticleEffect::StopSelf() {
    // Only emission ends: the effect stays registered, so Simulate() goes on ageing the live
    // particles.
    playing_ = emitting_ = false;
}

bool ParticleEffect::IsAlive(bool withChildren) const {
    if (!withChildren) return AliveSelf();
    for (const ParticleEffect* e : gameObject().GetComponentsInChildren<ParticleEffect>())
        if (e->AliveSelf()) return true;
    // Asking this effect too makes the answer independent of whether the search returned it.
    return AliveSelf();
}

Vec3 ParticleEffect::WorldPosition(std::size_t index) const {
    // at() throws when the index is out of range.
    const Vec3& p = particles_.position.at(index);
    if (settings_.space == SimulationSpace::World) return p;
    return transform().position() + transform().rotation() * p;
}

// ---------------------------------------------------------------- simulation

void ParticleEffect::Emit(int count) {
    if (count <= 0 || !Playable()) return;
    // EmitNow() reads the stored emitter placement, which would otherwise date from the last step.
    emitterPosition_ = transform().position();
    emitterRotation_ = transform().rotation();
    EmitNow(count);
    // The effect need not be playing, so it has to be registered here for the new particles to be
    // stepped.
    Track();
}

void ParticleEffect::EmitNow(int count) {
    // Particles beyond the limit are dropped, not postponed: with 95 of 100 alive, a count of 10
    // adds 5. Room is negative when the limit was lowered below the live count.
    const int room = settings_.maxParticles - static_cast<int>(particles_.count());
    count = std::min(count, room);
    if (count <= 0) return;
    Random& random = runtime().random();
    const ParticleEffectSettings& s = settings_;
    const bool world = s.space == SimulationSpace::World;
    const float cosMax = std::cos(glm::radians(s.coneAngle));
    constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
    for (int n = 0; n < count; ++n) {
        // Always the same draws in the same order, so a seed gives the same particles.
        const float life = random.Range(s.startLifetime.min, s.startLifetime.max);
        const float speed = random.Range(s.startSpeed.min, s.startSpeed.max);
        const float size = random.Range(s.startSize.min, s.startSize.max);
        const float spin = random.Range(s.startRotation.min, s.startRotation.max);
        // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the cap
        // of the sphere. At a coneAngle of 90, a draw of 0.5 gives a cosine of 0.5, which is 60
        // degrees off the axis.
        const float cosTheta = 1.0f - random.Value() * (1.0f - cosMax);
        const float phi = random.Value() * kTau;
        // The clamp keeps rounding from handing sqrt a negative number.
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        Vec3 direction{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
        Vec3 offset{0.0f};
        if (s.coneRadius > 0.0f) {
            // The square root spreads points evenly over the disc's area: a draw of 0.25 lands at
            // half the radius. Without it they would crowd the centre.
            const float r = s.coneRadius * std::sqrt(random.Value());
            const float a = random.Value() * kTau;
            offset = {r * std::cos(a), r * std::sin(a), 0.0f};
        }
        Vec3 position = offset;
        // In local space both stay in the emitter's frame, and WorldPosition() converts them on
        // reading.
        if (world) {
            direction = emitterRotation_ * direction;
            position = emitterPosition_ + emitterRotation_ * offset;
        }
        particles_.Add(position, direction * speed, life, size,
                       s.startColor * s.colorOverLifetime.Evaluate(0.0f), spin);
        // Add() stored the plain size as startSize, which must stay unscaled because Simulate()
        // multiplies it by the curve at each step.
        particles_.size.back() = size * s.sizeOverLifetime.Evaluate(0.0f);
    }
}

void ParticleEffect::Emission(double seconds) {
    const double duration = settings_.duration;
    double remaining = seconds;
    int cycles = 0;
    // The body runs at least once, so even a step of 0 seconds fires the bursts at the start of a
    // fresh cycle.
    do {
        const double from = cycleTime_;
        // Each pass stops at the end of the cycle: with a 1 s cycle at 0.9, a 0.3 s step covers
        // 0.9 to 1, then 0 to 0.2 if looping.
        const double to = std::min(duration, from + remaining);
        remaining -= to - from;

        // The fraction is carried over, so low rates are not lost to rounding: 25 a second in 0.1
        // s steps gives 2 with 0.5 left, then 3.
        rateCarry_ += static_cast<double>(settings_.rateOverTime) * (to - from);
        const double whole = std::floor(rateCarry_);
        rateCarry_ -= whole;
        int count = static_cast<int>(whole);
        for (const ParticleBurst& b : settings_.bursts) {
            for (int c = 0; c < b.cycles; ++c) {
                const double at = static_cast<double>(b.time) + c * static_cast<double>(b.interval);
                // Times rise or stay equal with c because the interval is not negative. A burst at
                // 0.5 with interval 0.2 and 3 cycles fires at 0.5, 0.7 and 0.9; with interval 0
                // all its cycles fire together.
                if (at > to) break;
                // The start is excluded, as the previous step included it as its end, except in a
                // fresh cycle.
                if (at > from || (cycleFresh_ && at == from)) count += b.count;
            }
        }
        EmitNow(count);
        cycleFresh_ = false;
        cycleTime_ = to;

        if (cycleTime_ < duration) break;
        if (!settings_.looping) {
            // playing_ stays set here; Simulate() clears it once AliveSelf() turns false.
            emitting_ = false;
            break;
        }
        cycleTime_ = 0.0;
        // When no time remains, the next step opens the new cycle and fires its bursts at 0.
        cycleFresh_ = true;
    } while (remaining > 0.0 && ++cycles < kMaxCyclesPerStep);
}

void ParticleEffect::Simulate(float deltaTime) {
    const float dt = std::max(deltaTime, 0.0f);
    emitterPosition_ = transform().position();
    emitterRotation_ = transform().rotation();
    // Gravity is set in world directions, so for local particles it is turned into the emitter's
    // frame.
    const Vec3 gravity = settings_.space == SimulationSpace::World
                             ? settings_.gravity
                             : glm::inverse(emitterRotation_) * settings_.gravity;

    ParticleBuffer& p = particles_;
    // Downwards, so the particle moved into a freed slot has already been stepped.
    for (std::size_t i = p.count(); i-- > 0;) {
        p.age[i] += dt;
        if (p.age[i] >= p.lifetime[i]) {
            p.RemoveAt(i);
            continue;
        }
        // Velocity changes before position, so gravity already acts on the first move: with -10
        // and a 0.1 s step, a resting particle reaches -1 and moves by -0.1.
        p.velocity[i] += gravity * dt;
        p.position[i] += p.velocity[i] * dt;
    }
    // Emitting after the loop leaves new particles at age 0 and lets them use the room freed by
    // the dead.
    if (emitting_) Emission(dt);

    const ParticleEffectSettings& s = settings_;
    for (std::size_t i = 0; i < p.count(); ++i) {
        // A lifetime of 0 reads as the end of life instead of dividing by zero; such a particle is
        // removed in the next step.
        const float life = p.lifetime[i] > 0.0f ? p.age[i] / p.lifetime[i] : 1.0f;
        p.size[i] = p.startSize[i] * s.sizeOverLifetime.Evaluate(life);
        p.color[i] = s.startColor * s.colorOverLifetime.Evaluate(life);
    }

    if (!AliveSelf()) {
        playing_ = false;
        Untrack();
    }
}

} // namespace engine
