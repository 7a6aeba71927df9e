#pragma once
// The particle effects the game plays, by catalogue name (ContentKind::Effect), and the field
// each one is made for. A build adds one child object "Effect" under the object it is given,
// carrying the effect (and its child effects), stopped until played; the options' offset
// places it, size.x scales it and a colour other than white tints it. AddEffect builds one and
// hands back the effect to play.
//
//   "Slot/Get"        PlayerPartVisualController.VfxOnGet: a bright burst as a piece arrives
//   "Slot/Lose"       PlayerPartVisualController.VfxOnLose: a grey puff as a piece is knocked off
//   "Piece/Change"    Snapable.VFXonChange: sparkles as a piece turns into another hero's
//   "Diamond/Pickup"  the diamonds' VfxOnSnap: a cyan glint
//   "Coin/Pickup"     a coin reaching the counter: a gold glint
//   "Punch/Hit0"      PlayerVFXOnAnimController.VfxHit0: the first punch's impact
//   "Punch/Hit1"      VfxHit1: the second's, bigger
//   "Punch/Hit2"      VfxHit2: the third's, bigger still
//   "Punch/HitFinal"  VfxHitFinal: the final blow's impact
//   "Punch/Final1"    OnFinPunchVFX1: the shock wave after the final blow
//   "Flex/Aura"       VfxOnFlex: golden sparkles rising while the hero flexes (loops until
//                     stopped)
//   "Flex/Burst"      VfxOnFlex1: a star burst at the second pose
//   "Enemy/Web"       EnemyBattleController.webVFX: a crackle of violet light on the enemy
//   "Hero/Flight"     PlayerAnimController.VfxsOnFlight: streaks of air while the hero flies
//                     (loops until stopped)
//   "Zone/Landing"    a multiplier zone's landing: dust and sparks
//   "Win/Confetti"    the win screen: confetti in five colours
//   "Win/Burst"       the win screen: a golden firework

#include "game/content/ContentCatalogue.hpp"

#include <array>
#include <string_view>

namespace engine {
class ParticleEffect;
}

namespace game::content {

inline constexpr std::array<std::string_view, 17> kEffectNames{
    "Slot/Get",   "Slot/Lose",   "Piece/Change",   "Diamond/Pickup", "Coin/Pickup", "Punch/Hit0",
    "Punch/Hit1", "Punch/Hit2",  "Punch/HitFinal", "Punch/Final1",   "Flex/Aura",   "Flex/Burst",
    "Enemy/Web",  "Hero/Flight", "Zone/Landing",   "Win/Confetti",   "Win/Burst"};

// Builds the named effect under `under` and returns it; null, with nothing built, for a name
// the catalogue lacks.
engine::ParticleEffect* AddEffect(const ContentCatalogue& catalogue, std::string_view name,
                                  engine::GameObject& under, const LookOptions& options = {});

} // namespace game::content
