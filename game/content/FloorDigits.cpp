#include "game/content/FloorDigits.hpp"

#include "engine/scene/game_object.hpp"
#include "game/content/MeshPieces.hpp"

#include <array>
#include <cstdint>

namespace game::content {

namespace {

// Segments a (top) b (top right) c (bottom right) d (bottom) e (bottom left) f (top left) g
// (middle), as bits 0 to 6.
constexpr std::array<std::uint8_t, 10> kDigits{0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                               0x6D, 0x7D, 0x07, 0x7F, 0x6F};

struct Bar {
    float x, z;  // centre, in glyph units (width 1, height 2, origin at the glyph's middle)
    bool across; // runs along x, else along z
};

constexpr std::array<Bar, 7> kSegments{{
    {0.0f, 1.0f, true},    // a
    {0.5f, 0.5f, false},   // b
    {0.5f, -0.5f, false},  // c
    {0.0f, -1.0f, true},   // d
    {-0.5f, -0.5f, false}, // e
    {-0.5f, 0.5f, false},  // f
    {0.0f, 0.0f, true},    // g
}};

} // namespace

int AddFloorNumber(engine::GameObject& under, std::string_view text, engine::Vec3 centre,
                   float height, const engine::render::Material& material) {
    const float unit = height / 2.0f; // a glyph is one unit wide and two tall
    const float stroke = unit * 0.28f;
    const float advance = unit * 1.5f;
    const float width = advance * static_cast<float>(text.size()) - unit * 0.5f;
    int bars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Left to right as seen from behind: +x is to the viewer's right.
        const float gx = centre.x - width / 2.0f + unit * 0.5f + advance * static_cast<float>(i);
        const char c = text[i];
        if (c == 'x' || c == 'X') {
            for (const float turn : {45.0f, -45.0f}) {
                AddMesh(under, "Glyph", engine::render::MeshKind::Box,
                        {gx, centre.y, centre.z - unit * 0.35f}, {stroke, 0.02f, unit * 1.3f},
                        material)
                    .transform()
                    .SetLocalEulerAngles({0.0f, turn, 0.0f});
                ++bars;
            }
            continue;
        }
        if (c < '0' || c > '9') continue;
        const std::uint8_t on = kDigits[static_cast<std::size_t>(c - '0')];
        for (std::size_t s = 0; s < kSegments.size(); ++s) {
            if (!(on & (1u << s))) continue;
            const Bar& b = kSegments[s];
            const engine::Vec3 size = b.across ? engine::Vec3{unit + stroke, 0.02f, stroke}
                                               : engine::Vec3{stroke, 0.02f, unit + stroke};
            AddMesh(under, "Glyph", engine::render::MeshKind::Box,
                    {gx + b.x * unit, centre.y, centre.z + b.z * unit}, size, material);
            ++bars;
        }
    }
    return bars;
}

} // namespace game::content
