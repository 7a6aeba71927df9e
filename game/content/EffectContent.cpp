// The game's particle effects (EffectNames.hpp): short bursts of soft billboards, visible
// from the run and fight cameras, over in a second or less unless they loop until stopped.
#include "engine/anim/particle_effect.hpp"
#include "engine/scene/game_object.hpp"
#include "game/content/EffectNames.hpp"
#include "game/content/GameContent.hpp"

#include <functional>

namespace game::content {

using engine::Color;
using engine::ColorGradient;
using engine::FloatCurve;
using engine::ParticleEffectSettings;

namespace {

// How a build varies an effect: where, how big, in what colour.
struct Look {
    // Multiplies sizes, speeds and emitter radii, but not lifetimes, particle counts or gravity. A
    // larger effect therefore spreads further in the same time.
    float scale = 1.0f;
    Color tint = Color::White();

    // White stands for no tint and keeps the effect's own colour. Any other tint replaces the hue
    // and takes only the alpha from the effect, so a red tint on a grey with alpha 200 gives a red
    // at that same alpha.
    Color Of(Color c) const { return tint == Color::White() ? c : tint * Color{1, 1, 1, c.a}; }
};

// The base the other builders start from: all particles leave at time 0, in every direction. Life,
// speed and size are the upper ends of random ranges that begin at 70, 50 and 60 percent, so a
// life of 0.45 means 0.315 to 0.45 seconds. Callers overwrite single settings afterwards.
ParticleEffectSettings Burst(int count, float life, float speed, float size, Color colour,
                             const Look& look) {
    ParticleEffectSettings s;
    s.duration = 0.2f;
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, count, 1, 0.01f}};
    s.maxParticles = count * 2;
    s.startLifetime = {life * 0.7f, life};
    s.startSpeed = {speed * 0.5f * look.scale, speed * look.scale};
    s.startSize = {size * 0.6f * look.scale, size * look.scale};
    s.coneAngle = 180.0f;
    s.startColor = look.Of(colour);
    s.sizeOverLifetime = FloatCurve({{0.0f, 1.0f}, {0.6f, 0.8f}, {1.0f, 0.0f}});
    // The keys are white and only the alpha falls, so the start colour keeps its hue while the
    // particle fades out.
    s.colorOverLifetime = ColorGradient(
        {{0.0f, Color::White()}, {0.25f, Color{1, 1, 1, 1}}, {1.0f, Color{1, 1, 1, 0}}});
    return s;
}

// One big soft disc that swells and fades: the flash at an impact.
ParticleEffectSettings Flash(float size, float life, Color colour, const Look& look) {
    // One particle with no speed. Burst's random ranges are then closed to a single value, so the
    // flash has the same size and length each time. With a size of 0.9 the curve takes it from
    // 0.45 to 1.17.
    ParticleEffectSettings s = Burst(1, life, 0.0f, size, colour, look);
    s.startSize = {size * look.scale, size * look.scale};
    s.startLifetime = {life, life};
    s.sizeOverLifetime = FloatCurve::Linear(0.5f, 1.3f);
    s.colorOverLifetime = ColorGradient({{0.0f, Color{1, 1, 1, 0.9f}}, {1.0f, Color{1, 1, 1, 0}}});
    return s;
}

// A steady stream while it plays, until stopped.
ParticleEffectSettings Stream(float rate, float life, float speed, float size, Color colour,
                              const Look& look) {
    // A count of 0 also leaves maxParticles at 0, so the limit has to be set again below or the
    // stream could show nothing.
    ParticleEffectSettings s = Burst(0, life, speed, size, colour, look);
    s.bursts.clear();
    s.looping = true;
    s.duration = 1.0f;
    s.rateOverTime = rate;
    // About rate * life particles are alive at once, and the limit leaves half as much again plus
    // 4. VfxOnFlex, at 45 per second for up to 0.9 seconds, needs about 40 and gets 64.
    s.maxParticles = static_cast<int>(rate * life * 1.5f) + 4;
    return s;
}

// Adds a further emitter beneath an effect's root. It inherits the root's position and rotation,
// so a root turned upwards turns its children too, and euler is only for a turn of their own.
engine::GameObject& Child(engine::GameObject& under, const char* name,
                          const ParticleEffectSettings& s, engine::Vec3 euler = {}) {
    engine::GameObject& o = under.AddChild(name);
    o.transform().SetLocalEulerAngles(euler);
    o.AddComponent<engine::ParticleEffect>(s);
    return o;
}

// Forward (the emitter's +z) turned to point up.
constexpr engine::Vec3 kUpward{-90.0f, 0.0f, 0.0f};

using Maker = std::function<void(engine::GameObject& root, const Look& look)>;

// Shared by the hit effects, which differ in spark count and size: 12 and 0.8 for VfxHit0, up to
// 36 and 1.8 for VfxHitFinal. The size acts on flash and sparks but not on the sparks' speed; only
// look.scale changes that.
void Impact(engine::GameObject& root, const Look& look, int sparks, float size) {
    ParticleEffectSettings s =
        Burst(sparks, 0.35f, 6.0f, 0.16f * size, Color::Rgb(255, 210, 90), look);
    s.gravity = {0, -6.0f, 0};
    // These keys do not go through look.Of, so a tint reaches the sparks through their start
    // colour only.
    s.colorOverLifetime = ColorGradient({{0.0f, Color::White()},
                                         {0.3f, Color::Rgb(255, 180, 60)},
                                         {1.0f, Color::Rgb(255, 90, 30, 0)}});
    // The root must already carry a ParticleEffect, since the pointer is used unchecked.
    // RegisterEffectContent adds one before it calls a maker, and the other makers rely on this in
    // the same way.
    root.GetComponent<engine::ParticleEffect>()->SetSettings(
        Flash(0.9f * size, 0.16f, Color::Rgb(255, 250, 230), look));
    Child(root, "Sparks", s);
}

// Built on the first call and kept for the whole run. The string_view names point at literals, so
// they stay valid as long as the table does.
const std::vector<std::pair<std::string_view, Maker>>& Makers() {
    static const std::vector<std::pair<std::string_view, Maker>> makers{
        {"VfxOnGet",
         [](engine::GameObject& root, const Look& look) {
             root.GetComponent<engine::ParticleEffect>()->SetSettings(
                 Flash(0.9f, 0.2f, Color::Rgb(255, 255, 220), look));
             ParticleEffectSettings s =
                 Burst(20, 0.45f, 3.5f, 0.16f, Color::Rgb(255, 215, 70), look);
             s.gravity = {0, -3.0f, 0};
             Child(root, "Sparks", s);
         }},
        {"VfxOnLose",
         [](engine::GameObject& root, const Look& look) {
             // No flash here: the root itself is the puff, twelve large, slow particles that grow
             // as they fade, with small quick bits as a child.
             ParticleEffectSettings s =
                 Burst(12, 0.6f, 1.2f, 0.4f, Color::Rgb(210, 212, 220, 220), look);
             s.sizeOverLifetime = FloatCurve::Linear(0.6f, 1.4f);
             root.GetComponent<engine::ParticleEffect>()->SetSettings(s);
             Child(root, "Bits", Burst(8, 0.4f, 3.0f, 0.1f, Color::Rgb(255, 90, 70), look));
         }},
        {"VFXonChange",
         [](engine::GameObject& root, const Look& look) {
             root.GetComponent<engine::ParticleEffect>()->SetSettings(
                 Flash(1.4f, 0.22f, Color::Rgb(230, 200, 255), look));
             Child(root, "Sparkles", Burst(16, 0.5f, 2.5f, 0.14f, Color::Rgb(200, 140, 255), look));
         }},
        {"VfxOnSnap",
         [](engine::GameObject& root, const Look& look) {
             root.GetComponent<engine::ParticleEffect>()->SetSettings(
                 Flash(0.8f, 0.15f, Color::Rgb(200, 250, 255), look));
             Child(root, "Glints", Burst(12, 0.4f, 2.5f, 0.12f, Color::Rgb(80, 230, 255), look));
         }},
        {"CoinPickup",
         [](engine::GameObject& root, const Look& look) {
             root.GetComponent<engine::ParticleEffect>()->SetSettings(
                 Flash(0.7f, 0.15f, Color::Rgb(255, 240, 180), look));
             Child(root, "Glints", Burst(10, 0.4f, 2.2f, 0.12f, Color::Rgb(255, 200, 40), look));
         }},
        {"VfxHit0", [](engine::GameObject& r, const Look& l) { Impact(r, l, 12, 0.8f); }},
        {"VfxHit1", [](engine::GameObject& r, const Look& l) { Impact(r, l, 16, 1.0f); }},
        {"VfxHit2", [](engine::GameObject& r, const Look& l) { Impact(r, l, 22, 1.25f); }},
        {"VfxHitFinal",
         [](engine::GameObject& root, const Look& look) {
             // Impact sets up the root and adds the sparks, so the smoke only has to be one more
             // child and nothing here may replace the root's settings.
             Impact(root, look, 36, 1.8f);
             ParticleEffectSettings smoke =
                 Burst(10, 0.8f, 1.5f, 0.6f, Color::Rgb(235, 235, 240, 200), look);
             smoke.sizeOverLifetime = FloatCurve::Linear(0.5f, 1.6f);
             Child(root, "Smoke", smoke);
         }},
        {"OnFinPunchVFX1",
         [](engine::GameObject& root, const Look& look) {
             // Forty particles at up to 11 units a second for at most 0.28 seconds reach about 3
             // units out and shrink on the way, which reads as a shock wave rather than as sparks.
             ParticleEffectSettings wave =
                 Burst(40, 0.28f, 11.0f, 0.14f, Color::Rgb(255, 255, 255), look);
             wave.sizeOverLifetime = FloatCurve::Linear(1.0f, 0.2f);
             root.GetComponent<engine::ParticleEffect>()->SetSettings(wave);
             ParticleEffectSettings glow =
                 Burst(14, 0.9f, 1.0f, 0.22f, Color::Rgb(255, 220, 120), look);
             // Positive gravity makes the embers drift upwards.
             glow.gravity = {0, 1.0f, 0};
             Child(root, "Embers", glow);
         }},
        {"VfxOnFlex",
         [](engine::GameObject& root, const Look& look) {
             ParticleEffectSettings s =
                 Stream(45.0f, 0.9f, 1.6f, 0.14f, Color::Rgb(255, 220, 90), look);
             s.coneAngle = 15.0f;
             // Stream scales speed and size but knows nothing of the radius, so the scale has to
             // be applied here by hand.
             s.coneRadius = 0.7f * look.scale;
             root.GetComponent<engine::ParticleEffect>()->SetSettings(s);
             // The cone opens along the emitter's forward axis; this turn makes the narrow 15
             // degree stream rise from a disc around the root.
             root.transform().SetLocalEulerAngles(kUpward);
         }},
        {"VfxOnFlex1",
         [](engine::GameObject& root, const Look& look) {
             root.GetComponent<engine::ParticleEffect>()->SetSettings(
                 Flash(2.4f, 0.3f, Color::Rgb(255, 240, 180), look));
             ParticleEffectSettings s = Burst(32, 0.7f, 5.0f, 0.2f, Color::Rgb(255, 200, 60), look);
             s.gravity = {0, -2.0f, 0};
             Child(root, "Stars", s);
         }},
        {"webVFX",
         [](engine::GameObject& root, const Look& look) {
             root.GetComponent<engine::ParticleEffect>()->SetSettings(
                 Flash(2.0f, 0.25f, Color::Rgb(210, 170, 255), look));
             ParticleEffectSettings s =
                 Burst(34, 0.4f, 7.0f, 0.12f, Color::Rgb(170, 100, 255), look);
             s.colorOverLifetime = ColorGradient({{0.0f, Color::White()},
                                                  {0.4f, Color::Rgb(200, 150, 255)},
                                                  {1.0f, Color::Rgb(120, 60, 255, 0)}});
             Child(root, "Crackle", s);
         }},
        {"VfxsOnFlight",
         [](engine::GameObject& root, const Look& look) {
             ParticleEffectSettings s =
                 Stream(40.0f, 0.35f, 0.3f, 0.1f, Color::Rgb(220, 240, 255, 200), look);
             // The root is not turned in this effect, so the stream leaves along the forward axis
             // of whatever object it is attached to. It loops, so the owner has to stop it.
             s.coneRadius = 0.6f * look.scale;
             s.coneAngle = 10.0f;
             s.sizeOverLifetime = FloatCurve::Linear(1.0f, 0.3f);
             root.GetComponent<engine::ParticleEffect>()->SetSettings(s);
         }},
        {"ZoneVFX",
         [](engine::GameObject& root, const Look& look) {
             ParticleEffectSettings dust =
                 Burst(24, 0.8f, 3.0f, 0.5f, Color::Rgb(240, 230, 210, 220), look);
             dust.coneAngle = 70.0f;
             dust.gravity = {0, -3.0f, 0};
             dust.sizeOverLifetime = FloatCurve::Linear(0.6f, 1.5f);
             root.GetComponent<engine::ParticleEffect>()->SetSettings(dust);
             // Turning the root also turns the sparks added below it, so both cones open upwards:
             // the dust wide and slow at 70 degrees, the sparks narrower, faster and pulled down
             // harder.
             root.transform().SetLocalEulerAngles(kUpward);
             ParticleEffectSettings sparks =
                 Burst(20, 0.6f, 6.0f, 0.14f, Color::Rgb(255, 210, 60), look);
             sparks.coneAngle = 50.0f;
             sparks.gravity = {0, -9.0f, 0};
             Child(root, "Sparks", sparks);
         }},
        {"WinConfetti",
         [](engine::GameObject& root, const Look& look) {
             root.transform().SetLocalEulerAngles(kUpward);
             root.GetComponent<engine::ParticleEffect>()->SetSettings(
                 Flash(1.0f, 0.12f, Color::White(), look));
             const std::array<Color, 5> colours{Color::Rgb(255, 70, 90), Color::Rgb(255, 210, 50),
                                                Color::Rgb(80, 210, 110), Color::Rgb(70, 150, 255),
                                                Color::Rgb(235, 100, 220)};
             // Each emitter has one start colour, so every colour gets its own child with 14
             // pieces, 70 in all. A tint other than white gives all five the same hue.
             for (const Color& c : colours) {
                 // The speed, gravity and life belong together: at scale 1 a piece thrown straight
                 // up at 9 slows to a stop after 1 second, about 4.5 units up, and is back at its
                 // starting height as its 2 seconds end.
                 ParticleEffectSettings s = Burst(14, 2.0f, 9.0f, 0.22f, c, look);
                 s.coneAngle = 35.0f;
                 s.gravity = {0, -9.0f, 0};
                 // Pieces keep their full size for 85 percent of their life and then shrink to
                 // nothing, which takes the place of the fade that the next line removes.
                 s.sizeOverLifetime = FloatCurve({{0.0f, 1.0f}, {0.85f, 1.0f}, {1.0f, 0.0f}});
                 s.colorOverLifetime = ColorGradient();
                 Child(root, "Colour", s);
             }
         }},
        {"WinBurst",
         [](engine::GameObject& root, const Look& look) {
             root.GetComponent<engine::ParticleEffect>()->SetSettings(
                 Flash(2.0f, 0.25f, Color::Rgb(255, 245, 200), look));
             ParticleEffectSettings s = Burst(44, 1.0f, 6.0f, 0.2f, Color::Rgb(255, 205, 60), look);
             s.gravity = {0, -3.0f, 0};
             Child(root, "Sparks", s);
         }},
    };
    return makers;
}

} // namespace

void RegisterEffectContent(ContentCatalogue& catalogue) {
    for (const auto& [name, make] : Makers()) {
        // The builder holds its own copies of the name and the maker, so it does not refer back to
        // the loop's bindings. The init capture is also needed because C++17 does not let a lambda
        // capture a structured binding by name.
        catalogue.Register(ContentKind::Effect, std::string(name),
                           [make = make](engine::GameObject& under, const LookOptions& o) {
                               engine::GameObject& root = under.AddChild("Effect");
                               root.transform().SetLocalPosition(o.offset);
                               // This has to come before the maker runs, because makers fetch the
                               // component from the root and write its settings.
                               root.AddComponent<engine::ParticleEffect>();
                               // Only size.x is read, as the overall scale; zero or a negative
                               // value means the normal size of 1, and 2 doubles sizes and speeds.
                               make(root, {o.size.x > 0.0f ? o.size.x : 1.0f, o.color});
                           });
    }
}

engine::ParticleEffect* AddEffect(const ContentCatalogue& catalogue, std::string_view name,
                                  engine::GameObject& under, const LookOptions& options) {
    // Build does not hand back the object it made, so the child count is compared before and
    // after. A root's own emitters hang beneath it and do not add to this count.
    const std::size_t before = under.childCount();
    if (!catalogue.Build(ContentKind::Effect, name, under, options)) return nullptr;
    // Without this test, a build that succeeded but added nothing would return the effect of an
    // older child.
    if (under.childCount() == before) return nullptr;
    // The new root is the last direct child. The game object owns the component, so the pointer is
    // good only while that object exists, and callers must expect null when the name could not be
    // built.
    return under.child(under.childCount() - 1).GetComponent<engine::ParticleEffect>();
}

} // namespace game::content
