#pragma once
// A particle effect: an emitter (bursts and a rate over time, through cycles of its duration)
// and the particles it has emitted, simulated at Stage::Animation with the frame's scaled
// duration, so it follows the time scale. Randomness comes from the runtime's generator, so a
// seed reproduces every particle.
//
// Effects on descendant objects are its child effects: Play, Stop and Clear reach them unless
// told not to. Stopping ends emission; the particles already out live on to the end of their
// lifetimes. An effect whose object is inactive, or that is disabled, does not play and is not
// simulated (its particles wait). An effect neither playing nor holding particles costs nothing
// per frame.

#include "engine/anim/particle_buffer.hpp"
#include "engine/anim/particle_settings.hpp"
#include "engine/scene/component.hpp"

#include <cstdint>

namespace engine {

class AnimationModule;

class ParticleEffect : public Cloneable<ParticleEffect> {
  public:
    ParticleEffect() = default;
    explicit ParticleEffect(ParticleEffectSettings settings);
    // Same settings; no particles, not playing.
    ParticleEffect(const ParticleEffect& other);

    void OnEnable() override;
    void OnDisable() override;

    const ParticleEffectSettings& settings() const { return settings_; }
    // Out-of-range values are corrected and logged (see particle_settings.hpp for the ranges).
    void SetSettings(ParticleEffectSettings settings);

    // Starts emitting from the start of a cycle; an effect already playing goes on unchanged.
    void Play(bool withChildren = true);
    // Ends emission; live particles finish their lives.
    void Stop(bool withChildren = true);
    // Removes the live particles (emission goes on if playing).
    void Clear(bool withChildren = true);
    // Emits particles at once, playing or not.
    void Emit(int count);

    // From Play until Stop, or until an effect that does not loop has ended its cycle and its
    // last particle has died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Emitting or holding particles; with children, any of them.
    bool IsAlive(bool withChildren = true) const;

    const ParticleBuffer& particles() const { return particles_; }
    std::size_t particleCount() const { return particles_.count(); }
    SimulationSpace simulationSpace() const { return settings_.space; }
    // A particle's world position, whatever the simulation space.
    Vec3 WorldPosition(std::size_t index) const;
    // Seconds into the current emission cycle.
    double cycleTime() const { return cycleTime_; }

  private:
    friend class AnimationModule;

    void Simulate(float deltaTime);
    void Emission(double seconds);
    void EmitNow(int count);
    void PlaySelf();
    void StopSelf();
    bool Playable() const;
    bool AliveSelf() const { return emitting_ || !particles_.empty(); }
    void Track();
    void Untrack();
    template <class F> void ForEachEffect(bool withChildren, bool includeInactive, F&& fn);

    ParticleEffectSettings settings_;

    ParticleBuffer particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool cycleFresh_ = false; // the cycle's start is still to be passed (bursts at 0)
    double cycleTime_ = 0.0;
    double rateCarry_ = 0.0;
    bool tracked_ = false;
    // Emitter placement, read once a step.
    Vec3 emitterPosition_{0.0f};
    Quat emitterRotation_ = IdentityQuat();
};

} // namespace engine
