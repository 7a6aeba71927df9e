#pragma once
// The particle effects the game plays, by catalogue name (ContentKind::Effect). Each is named
// after the field it fills, so an assembler builds an effect by the name of the field it sets.
// A build adds one child object "Effect" under the object it is given, carrying the effect (and
// its child effects), stopped until played; the options' offset places it, size.x scales it and
// a colour other than white tints it. AddEffect builds one and hands back the effect to play.
//
//   "VfxOnGet"        PlayerPartVisualController: a bright burst as a piece arrives
//   "VfxOnLose"       PlayerPartVisualController: a grey puff as a piece is knocked off
//   "VFXonChange"     Snapable: sparkles as a piece turns into another hero's
//   "VfxOnSnap"       DiamondsController: a cyan glint as a diamond arrives
//   "CoinPickup"      a coin reaching the counter: a gold glint
//   "VfxHit0"         PlayerVFXOnAnimController: the first punch's impact
//   "VfxHit1"         the second punch's, bigger
//   "VfxHit2"         the third punch's, bigger still
//   "VfxHitFinal"     the final blow's impact
//   "OnFinPunchVFX1"  the shock wave after the final blow
//   "VfxOnFlex"       golden sparkles rising while the hero flexes (loops until stopped)
//   "VfxOnFlex1"      a star burst at the flex's second pose
//   "webVFX"          EnemyBattleController: a crackle of violet light on the enemy
//   "VfxsOnFlight"    PlayerAnimController: streaks of air while the hero flies (loops until
//                     stopped)
//   "ZoneVFX"         ZoneTriggerController's VFX: dust and sparks as the enemy lands
//   "WinConfetti"     WinUI's effects: confetti in five colours
//   "WinBurst"        WinUI's effects: a golden firework

#include "game/content/ContentCatalogue.hpp"

#include <array>
#include <string_view>

namespace engine {
class ParticleEffect;
}

namespace game::content {

inline constexpr std::array<std::string_view, 17> kEffectNames{
    "VfxOnGet", "VfxOnLose",    "VFXonChange", "VfxOnSnap",      "CoinPickup", "VfxHit0",
    "VfxHit1",  "VfxHit2",      "VfxHitFinal", "OnFinPunchVFX1", "VfxOnFlex",  "VfxOnFlex1",
    "webVFX",   "VfxsOnFlight", "ZoneVFX",     "WinConfetti",    "WinBurst"};

// Builds the named effect under `under` and returns it; null, with nothing built, for a name
// the catalogue lacks.
engine::ParticleEffect* AddEffect(const ContentCatalogue& catalogue, std::string_view name,
                                  engine::GameObject& under, const LookOptions& options = {});

} // namespace game::content
