#pragma once
// The heroes' palettes by their older header name: code that includes it keeps building.
#include "game/content/HeroStyle.hpp"
