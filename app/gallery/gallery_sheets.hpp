#pragma once
// The gallery's pictures, each a named sheet: the seven heroes bare, half-dressed and complete
// in each skin, from the front and from the run camera; every costume piece; the gate heads;
// the enemy; the level props; animation poses; the effects.

#include "engine/render/renderer.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace gallery {

struct Sheet {
    std::string name;
    std::string about;
    // Writes the sheet's PNG files into the folder; false when one could not be written.
    std::function<bool(engine::render::Renderer&, const std::filesystem::path& folder)> shoot;
};

std::vector<Sheet> Sheets();

} // namespace gallery
