#pragma once
// The physics layers of a level. The heroes of a level all start at the same place, so they
// never meet each other; each hero's puppet lies inside its own character mover, so the two
// never meet either; contacts with the run's trigger volumes are the mover's alone; and a piece
// knocked off a hero falls on the ground without bumping into the hero it left. The enemy's
// ragdoll meets the ground, the walls and the zones' volumes, never a hero or a piece.

namespace engine {
class PhysicsWorld;
}

namespace game::CollisionLayers {

inline constexpr int kDefault = 0;    // ground, walls and everything solid
inline constexpr int kHero = 8;       // the heroes' character movers
inline constexpr int kHeroBody = 9;   // the bodies of the heroes' physics puppets
inline constexpr int kTrigger = 10;   // pieces, diamonds, gates, obstacles, the finish, the zones
inline constexpr int kDebris = 11;    // pieces knocked off a hero
inline constexpr int kEnemyBody = 12; // the bodies of the enemy's physics puppet

// Sets which of the layers above meet; the same for every level, so setting it again is harmless.
void Configure(engine::PhysicsWorld& world);

} // namespace game::CollisionLayers
