/*
 * Flattens the canvas into one triangle list with runs that say which stretches need masking.
 * BuildCanvasGeometry runs BuildAtCurrentSize, which starts after the last full-screen cover and
 * hands each remaining item to AppendQuad or AppendText. Both end in Piece, the one place that
 * writes vertices and extends runs. Texture coordinates are divided by the atlas size, and
 * fetching a sprite or glyph may grow the atlas, so a build during which the size changed is done
 * again.
 */
#include "engine/render/canvas_geometry.hpp"

#include "engine/render/text_layout.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace engine::render {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Rounds to the nearest step, so 0.5 becomes 128. ScreenCover uses it too, so that clearing to a
// cover gives the colour its quad would have had.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

Vec4 ClipOf(const std::optional<Rect>& clip) {
    if (!clip) return kNoClip;
    return {clip->x, clip->y, clip->Right(), clip->Top()};
}

// What every corner of one quad shares.
struct QuadStyle {
    std::uint8_t color[4];
    Vec4 radial{};
    Vec4 clip = kNoClip;
};

// Maps fractions of the item's rectangle to rotated screen positions.
struct Placement {
    Rect rect;
    Vec2 pivot;
    float cs = 1.0f;
    float sn = 0.0f;

    // The offset from the pivot is turned in pixels, not in fractions; turning fractions would
    // skew any rectangle that is not square.
    Vec2 At(Vec2 f) const {
        const Vec2 p{rect.x + f.x * rect.width, rect.y + f.y * rect.height};
        const Vec2 o{rect.x + pivot.x * rect.width, rect.y + pivot.y * rect.height};
        const Vec2 d = p - o;
        return o + Vec2{d.x * cs - d.y * sn, d.x * sn + d.y * cs};
    }
};

// One axis-aligned piece: `f0..f1` fractions of the rectangle, `uv0..uv1` atlas coordinates.
void Piece(CanvasGeometry& out, const Placement& place, const QuadStyle& style, Vec2 f0, Vec2 f1,
           Vec2 uv0, Vec2 uv1) {
    // Empty pieces end here, such as the slices of a zero border or a fill of amount 0.
    if (f1.x <= f0.x || f1.y <= f0.y) return;
    const Vec2 fs[4] = {f0, {f1.x, f0.y}, f1, {f0.x, f1.y}};
    const Vec2 uvs[4] = {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}};
    UiVertex v[4];
    Vec2 lo{INFINITY}, hi{-INFINITY};
    for (int i = 0; i < 4; ++i) {
        v[i].position = place.At(fs[i]);
        v[i].uv = uvs[i];
        std::copy(std::begin(style.color), std::end(style.color), v[i].color);
        v[i].local = fs[i];
        v[i].radial = style.radial;
        v[i].clip = style.clip;
        lo = glm::min(lo, v[i].position);
        hi = glm::max(hi, v[i].position);
    }
    // Compares the corners after rotation, so a clip rectangle that holds the whole piece does not
    // make it masked and does not split the run.
    const bool clipped =
        lo.x < style.clip.x || lo.y < style.clip.y || hi.x > style.clip.z || hi.y > style.clip.w;
    const bool masked = clipped || style.radial.x > 0.5f;
    if (out.runs.empty() || out.runs.back().masked != masked)
        out.runs.push_back({out.vertices.size(), 0, masked});
    // Corners go round from f0, and both triangles share the diagonal from v[0] to v[2]. The count
    // must rise by exactly the vertices inserted, as the next run's first index is taken from the
    // vertex total.
    out.runs.back().count += 6;
    out.vertices.insert(out.vertices.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

// Atlas coordinates of a region: u left to right, v bottom to top of the picture (the atlas
// is stored top row first, so the picture's bottom has the larger row).
struct RegionUv {
    Vec2 bottomLeft;
    Vec2 topRight;
    Vec2 At(Vec2 f) const { return bottomLeft + (topRight - bottomLeft) * f; }
};

// In a 256 pixel atlas, a 64x32 region at (64, 32) gives bottom left (0.25, 0.25) and top right
// (0.5, 0.125).
RegionUv UvOf(const AtlasRegion& r, int atlasSize) {
    const auto s = static_cast<float>(atlasSize);
    return {{static_cast<float>(r.x) / s, static_cast<float>(r.y + r.height) / s},
            {static_cast<float>(r.x + r.width) / s, static_cast<float>(r.y) / s}};
}

} // namespace

float RadialStartAngle(int origin) {
    constexpr float kQuarter = std::numbers::pi_v<float> / 2.0f;
    // The remainder of a negative number is negative or zero in C++, so 4 is added and wrapped
    // again: origin -1 becomes 3, left.
    switch (((origin % 4) + 4) % 4) {
    case 0:
        return -kQuarter; // bottom
    case 1:
        return 0.0f; // right
    case 2:
        return kQuarter; // top
    default:
        return 2.0f * kQuarter; // left
    }
}

bool RadialFillShows(Vec2 local, const Fill& fill) {
    const Vec2 d = local - Vec2{0.5f};
    const float a = std::atan2(d.y, d.x);
    const float start = RadialStartAngle(fill.origin);
    float sweep = fill.clockwise ? start - a : a - start;
    // Wraps the difference into one turn. Clockwise from the bottom, the middle of the left side
    // has angle pi and a difference of -3/2 pi, which wraps to pi/2, so it appears at an amount of
    // about 0.25.
    sweep = sweep - kTwoPi * std::floor(sweep / kTwoPi);
    return sweep <= std::clamp(fill.amount, 0.0f, 1.0f) * kTwoPi;
}

Vec4 FillCrop(const QuadItem& quad) {
    if (quad.type != ImageType::Filled) return {0, 0, 1, 1};
    const float a = std::clamp(quad.fill.amount, 0.0f, 1.0f);
    switch (quad.fill.method) {
    case FillMethod::Horizontal:
        // An amount of 0.25 from origin 1 gives (0.75, 0, 1, 1), the right quarter. Any origin
        // other than 1 counts as 0.
        return quad.fill.origin == 1 ? Vec4{1 - a, 0, 1, 1} : Vec4{0, 0, a, 1};
    case FillMethod::Vertical:
        return quad.fill.origin == 1 ? Vec4{0, 1 - a, 1, 1} : Vec4{0, 0, 1, a};
    case FillMethod::Radial360:
        return {0, 0, 1, 1};
    }
    return {0, 0, 1, 1};
}

void AppendQuad(CanvasGeometry& out, const QuadItem& quad, const AtlasSprite& sprite,
                int atlasSize) {
    if (quad.rect.width <= 0 || quad.rect.height <= 0 || quad.color.a <= 0.0f) return;
    const float radians = glm::radians(quad.rotationDegrees);
    const Placement place{quad.rect, quad.pivot, std::cos(radians), std::sin(radians)};
    QuadStyle style{
        {Byte(quad.color.r), Byte(quad.color.g), Byte(quad.color.b), Byte(quad.color.a)},
        {},
        ClipOf(quad.clip)};
    const RegionUv uv = UvOf(sprite.region, atlasSize);
    // Counts images, not pieces: a sliced image of nine pieces adds one.
    ++out.quads;

    if (quad.type == ImageType::Filled && quad.fill.method == FillMethod::Radial360) {
        // Points exactly on the start angle pass the sweep test even at amount 0, so an empty fill
        // must stop here.
        if (quad.fill.amount <= 0.0f) return;
        style.radial = {1.0f, std::clamp(quad.fill.amount, 0.0f, 1.0f),
                        RadialStartAngle(quad.fill.origin), quad.fill.clockwise ? 1.0f : 0.0f};
    }
    const Vec4 b = quad.sprite.Border();
    if (quad.type == ImageType::Sliced && b != Vec4{0.0f} && sprite.pictureSize > 0) {
        // Borders keep their pixel size; a rectangle too small for both shrinks them evenly.
        const auto size = static_cast<float>(sprite.pictureSize);
        // Borders of 20 and 20 in a rectangle 30 wide give sx 0.75: each takes 15 pixels and the
        // middle column, now without width, is dropped by Piece. Two zero borders divide to
        // infinity, and min then picks 1.
        const float sx = std::min(1.0f, quad.rect.width / (b.x + b.z));
        const float sy = std::min(1.0f, quad.rect.height / (b.y + b.w));
        const float fx[4] = {0, b.x * sx / quad.rect.width, 1 - b.z * sx / quad.rect.width, 1};
        const float fy[4] = {0, b.y * sy / quad.rect.height, 1 - b.w * sy / quad.rect.height, 1};
        // Not scaled by sx or sy: a shrunken border still shows its whole part of the picture,
        // squeezed rather than cut.
        const float ux[4] = {0, b.x / size, 1 - b.z / size, 1};
        const float uy[4] = {0, b.y / size, 1 - b.w / size, 1};
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                Piece(out, place, style, {fx[i], fy[j]}, {fx[i + 1], fy[j + 1]},
                      uv.At({ux[i], uy[j]}), uv.At({ux[i + 1], uy[j + 1]}));
            }
        }
        return;
    }
    const Vec4 crop = FillCrop(quad);
    // The same fractions cut both the rectangle and the picture, so a partial fill uncovers the
    // image instead of squashing it.
    Piece(out, place, style, {crop.x, crop.y}, {crop.z, crop.w}, uv.At({crop.x, crop.y}),
          uv.At({crop.z, crop.w}));
}

bool AppendText(CanvasGeometry& out, const TextItem& text, GlyphSource& font, UiAtlas& atlas) {
    if (text.text.empty() || text.color.a <= 0.0f) return true;
    const TextLayout layout = LayoutText(text, font);
    const QuadStyle style{
        {Byte(text.color.r), Byte(text.color.g), Byte(text.color.b), Byte(text.color.a)},
        {},
        ClipOf(text.clip)};
    bool complete = true;
    for (const PlacedGlyph& g : layout.glyphs) {
        const AtlasGlyph* glyph = atlas.Glyph(font, g.codepoint, layout.pixelSize);
        // A glyph without room is only reported; the loop goes on and places the others. A zero
        // width region is a glyph with nothing to draw and does not count as missing.
        if (!glyph) complete = false;
        if (!glyph || glyph->region.width == 0) continue;
        // The glyph's top is measured up from the pen, so its height is taken off to reach the
        // bottom edge: pen 100, top 20 and height 26 span 94 to 120.
        const Rect r{g.pen.x + static_cast<float>(glyph->left),
                     g.pen.y + static_cast<float>(glyph->top - glyph->region.height),
                     static_cast<float>(glyph->region.width),
                     static_cast<float>(glyph->region.height)};
        // The size is read after Glyph(), which may have grown the atlas.
        const RegionUv uv = UvOf(glyph->region, atlas.Size());
        Piece(out, Placement{r, {0, 0}}, style, {0, 0}, {1, 1}, uv.bottomLeft, uv.topRight);
        ++out.glyphs;
    }
    return complete;
}

bool CoversScreen(const CanvasItem& item, Vec2 screen) {
    const auto* quad = std::get_if<QuadItem>(&item.item);
    // With the default screen of zero size nothing is a cover, so BuildCanvasGeometry keeps the
    // whole list.
    if (!quad || screen.x <= 0 || screen.y <= 0) return false;
    const Rect& r = quad->rect;
    return quad->sprite.shape == SpriteShape::Plain && quad->type == ImageType::Simple &&
           quad->color.a >= 1.0f && !quad->clip && quad->rotationDegrees == 0.0f && r.x <= 0 &&
           r.y <= 0 && r.Right() >= screen.x && r.Top() >= screen.y;
}

std::optional<Color> ScreenCover(const CanvasDrawList& list, Vec2 screen) {
    std::optional<Color> cover;
    for (const std::size_t index : list.DrawOrder()) {
        if (!CoversScreen(list.Items()[index], screen)) continue;
        const Color& c = std::get<QuadItem>(list.Items()[index].item).color;
        const auto quantised = [](float v) { return static_cast<float>(Byte(v)) / 255.0f; };
        // Later covers overwrite earlier ones, which leaves the topmost at the end.
        cover = Color{quantised(c.r), quantised(c.g), quantised(c.b), 1.0f};
    }
    return cover;
}

namespace {

bool BuildAtCurrentSize(const CanvasDrawList& list, GlyphSource& font, UiAtlas& atlas,
                        CanvasGeometry& out, Vec2 screen) {
    // Starts from nothing, so a second pass does not add to the geometry of the first.
    out = {};
    bool complete = true;
    const std::vector<std::size_t> order = list.DrawOrder();
    auto first = order.begin();
    for (auto it = order.begin(); it != order.end(); ++it) {
        if (!CoversScreen(list.Items()[*it], screen)) continue;
        first = std::next(it);
        // Set rather than added to, so covers hidden under the last one are not counted.
        out.quads = 1; // the cover, drawn as a clear
    }
    for (auto it = first; it != order.end(); ++it) {
        const auto& item = list.Items()[*it].item;
        if (const auto* quad = std::get_if<QuadItem>(&item)) {
            const AtlasSprite* sprite = atlas.Sprite(quad->sprite);
            if (!sprite) {
                complete = false;
                continue;
            }
            AppendQuad(out, *quad, *sprite, atlas.Size());
        } else {
            // AppendText stands left of && so that it still runs after an earlier item has failed.
            complete = AppendText(out, std::get<TextItem>(item), font, atlas) && complete;
        }
    }
    return complete;
}

} // namespace

bool BuildCanvasGeometry(const CanvasDrawList& list, GlyphSource& font, UiAtlas& atlas,
                         CanvasGeometry& out, Vec2 screen) {
    const int size = atlas.Size();
    const bool complete = BuildAtCurrentSize(list, font, atlas, out, screen);
    if (atlas.Size() == size) return complete;
    // The atlas grew on the way: what was built before has coordinates for the smaller one.
    // Everything is in the atlas now, so this pass places nothing and cannot grow it again.
    return BuildAtCurrentSize(list, font, atlas, out, screen);
}

} // namespace engine::render
