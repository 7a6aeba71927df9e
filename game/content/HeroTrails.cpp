/*
 * Hangs one looping particle effect under each hand and foot end of a rig and returns the four
 * objects, so the caller can switch them on and off. The rig must already have its chain ends.
 */
#include "game/content/HeroTrails.hpp"

#include "engine/anim/particle_effect.hpp"
#include "engine/scene/game_object.hpp"

namespace game::content {

std::vector<engine::GameObject*> AddHeroTrails(const engine::PuppetRig& rig,
                                               const HeroPalette& palette) {
    engine::ParticleEffectSettings s;
    s.looping = true;
    s.playOnAwake = true;
    s.duration = 1.0f;
    s.maxParticles = 40;
    s.rateOverTime = 45.0f;
    s.startLifetime = {0.3f, 0.4f};
    s.startSpeed = {0.0f, 0.2f};
    s.startSize = {0.16f, 0.22f};
    // Spreads the slow particles in all directions.
    s.coneAngle = 180.0f;
    s.sizeOverLifetime = engine::FloatCurve::Linear(1.0f, 0.1f);
    s.colorOverLifetime = engine::ColorGradient(
        {{0.0f, engine::Color::White()}, {0.3f, palette.glow}, {1.0f, palette.glow.WithAlpha(0)}});
    std::vector<engine::GameObject*> out;
    for (const auto& end : {rig.handLeft, rig.handRight, rig.footLeft, rig.footRight}) {
        engine::GameObject& trail = end->AddChild("Trail");
        // Must come before the effect is added, or playOnAwake could start it at once.
        trail.SetActive(false);
        trail.AddComponent<engine::ParticleEffect>(s);
        out.push_back(&trail);
    }
    return out;
}

} // namespace game::content
