#pragma once
// How a mesh looks under the one directional light: base colour, glow and a simple highlight.

#include "engine/core/color.hpp"

namespace engine::render {

struct Material {
    Color baseColor = Color::White();
    Color emissive = Color::Black(); // added after lighting; alpha is ignored
    float specular = 0.25f;          // strength of the highlight, 0 for matte
    float shininess = 24.0f;         // highlight exponent: higher is smaller and sharper

    friend bool operator==(const Material&, const Material&) = default;
};

} // namespace engine::render
