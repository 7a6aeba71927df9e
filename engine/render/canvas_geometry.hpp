#pragma once
// Turns the canvas draw list into triangles over the interface atlas: rotated, sliced and
// filled quads and glyph quads, in drawing order, ready for one vertex buffer.

#include "engine/render/canvas_draw_list.hpp"
#include "engine/render/glyph_source.hpp"
#include "engine/render/ui_atlas.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine::render {

struct UiVertex {
    Vec2 position{}; // screen pixels, y up
    Vec2 uv{};
    std::uint8_t color[4] = {255, 255, 255, 255};
    Vec2 local{};  // where in the image's rectangle, 0..1, for radial fills
    Vec4 radial{}; // (on, amount, start angle in radians, clockwise)
    Vec4 clip{};   // (left, bottom, right, top) in screen pixels
};

// Consecutive vertices that are all plain or all masked: a masked piece needs its pixels tested
// (a clip rectangle that cuts it, a radial fill), a plain one only the atlas and its colour.
struct CanvasRun {
    std::size_t first = 0; // vertex index
    std::size_t count = 0;
    bool masked = false;
};

struct CanvasGeometry {
    std::vector<UiVertex> vertices; // three a triangle
    std::vector<CanvasRun> runs;    // covering `vertices` in order
    std::size_t quads = 0;
    std::size_t glyphs = 0;
};

// No clipping: a rectangle far larger than any screen.
inline constexpr Vec4 kNoClip{-1e7f, -1e7f, 1e7f, 1e7f};

// The part of an image's rectangle a horizontal or vertical fill shows, as fractions
// (left, bottom, right, top) of the rectangle; the whole rectangle for other kinds.
Vec4 FillCrop(const QuadItem& quad);
// Whether a point (fractions of the rectangle) shows under a radial fill; the shader does the
// same per pixel.
bool RadialFillShows(Vec2 local, const Fill& fill);
// The start angle in radians, counter-clockwise from +x, of a radial fill origin.
float RadialStartAngle(int origin);

void AppendQuad(CanvasGeometry& out, const QuadItem& quad, const AtlasSprite& sprite,
                int atlasSize);
// False when some glyph found no room in the atlas.
bool AppendText(CanvasGeometry& out, const TextItem& text, GlyphSource& font, UiAtlas& atlas);

// Whether the item is an opaque plain quad over the whole `screen` (a loading cover): nothing
// drawn before it can be seen.
bool CoversScreen(const CanvasItem& item, Vec2 screen);
// The colour of the last item in drawing order that covers the `screen`, as the canvas would
// draw it (8 bits a channel); null when none does. Drawing it is clearing to that colour.
std::optional<Color> ScreenCover(const CanvasDrawList& list, Vec2 screen);

// The whole list in drawing order; given the `screen`, only what lies over its last cover (the
// cover is left out, to be cleared to, and what lies under it too, sprites and glyphs unmade).
// Returns false when the atlas ran out of room (geometry is then incomplete); the caller
// resets the atlas and builds again.
bool BuildCanvasGeometry(const CanvasDrawList& list, GlyphSource& font, UiAtlas& atlas,
                         CanvasGeometry& out, Vec2 screen = {});

} // namespace engine::render
