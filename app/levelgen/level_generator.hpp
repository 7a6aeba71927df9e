#pragma once
// The shipped levels after the first three, made from a seed and a difficulty: the track grows
// longer and turns more, obstacles come thicker and move faster, the pieces' line swings wider
// and the enemy hits harder. The same seed and difficulty always give the same level.

#include "game/level/LevelDefinition.hpp"

#include <cstdint>
#include <span>
#include <string>

namespace app::levelgen {

struct LevelRecipe {
    int number = 4; // the file's NN, and its place in the level order
    std::uint32_t seed = 0;
    float difficulty = 0;  // 0 (just after the handmade levels) to 1 (the last)
    const char* name = ""; // shown to testers
};

// The recipes of 04.json..20.json.
std::span<const LevelRecipe> ShippedRecipes();

game::level::LevelDefinition GenerateLevel(const LevelRecipe& recipe);

// "04.json"
std::string LevelFileName(const LevelRecipe& recipe);

} // namespace app::levelgen
