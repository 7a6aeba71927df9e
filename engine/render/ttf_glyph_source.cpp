/*
 * Turns code points into metrics, advances, kerning and cropped coverage bitmaps with SDL_ttf.
 * Open() starts the library and probes the font file; the object it returns carries that start
 * until its destructor ends it. Calls for a size go through Face(), which opens a face on first
 * use and keeps it. Calls for a character then go through Available(), so a missing one is
 * measured, kerned and drawn as the same '?'.
 */
#include "engine/render/ttf_glyph_source.hpp"

#include "engine/core/log.hpp"

#include <algorithm>

namespace engine::render {
namespace {

constexpr int kMaxPixelSize = 256;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

} // namespace

std::unique_ptr<TtfGlyphSource> TtfGlyphSource::Open(const std::filesystem::path& path) {
    if (TTF_Init() != 0) {
        log::Warning("text: SDL_ttf could not start: {}", TTF_GetError());
        return nullptr;
    }
    constexpr int kProbeSize = 32;
    FontPtr face(TTF_OpenFont(path.c_str(), kProbeSize));
    if (!face) {
        log::Warning("text: font '{}' could not be opened: {}", path.string(), TTF_GetError());
        // Balances TTF_Init(), as no object exists yet whose destructor would; the error text has
        // to be read before this.
        TTF_Quit();
        return nullptr;
    }
    return std::unique_ptr<TtfGlyphSource>(new TtfGlyphSource(path, std::move(face), kProbeSize));
}

TtfGlyphSource::TtfGlyphSource(std::filesystem::path path, FontPtr first, int firstSize)
    : path_(std::move(path)), name_(path_.filename().string()) {
    // From here until the destructor the map is never empty, which Face() relies on when an open
    // fails.
    faces_.emplace(firstSize, std::move(first));
}

// Members are destroyed only after this body, so without the explicit clear TTF_CloseFont() would
// run after TTF_Quit().
TtfGlyphSource::~TtfGlyphSource() {
    faces_.clear(); // every face closes before SDL_ttf stops
    TTF_Quit();
}

TTF_Font* TtfGlyphSource::Face(int pixelSize) {
    // Clamping before the lookup makes out-of-range sizes share an entry: 300 and 256 both use the
    // 256 face.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto it = faces_.find(pixelSize);
    if (it != faces_.end()) return it->second.get();
    FontPtr face(TTF_OpenFont(path_.c_str(), pixelSize));
    if (!face) {
        // The file opened before, so this is rare (memory); the nearest open size stands in.
        log::Warning("text: '{}' at {} px could not be opened: {}", name_, pixelSize,
                     TTF_GetError());
        return faces_.begin()->second.get();
    }
    TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT);
    return faces_.emplace(pixelSize, std::move(face)).first->second.get();
}

char32_t TtfGlyphSource::Available(TTF_Font* face, char32_t codepoint) const {
    return TTF_GlyphIsProvided32(face, static_cast<Uint32>(codepoint)) ? codepoint : U'?';
}

FontMetrics TtfGlyphSource::Metrics(int pixelSize) {
    TTF_Font* face = Face(pixelSize);
    // SDL_ttf gives the descent as a negative number below the baseline; negated, -5 becomes a
    // depth of 5.
    return {static_cast<float>(TTF_FontAscent(face)), static_cast<float>(-TTF_FontDescent(face)),
            static_cast<float>(TTF_FontLineSkip(face))};
}

float TtfGlyphSource::Advance(char32_t codepoint, int pixelSize) {
    TTF_Font* face = Face(pixelSize);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(face, static_cast<Uint32>(Available(face, codepoint)), &minx, &maxx,
                           &miny, &maxy, &advance) != 0) {
        return 0.0f;
    }
    return static_cast<float>(advance);
}

float TtfGlyphSource::Kerning(char32_t left, char32_t right, int pixelSize) {
    TTF_Font* face = Face(pixelSize);
    return static_cast<float>(
        TTF_GetFontKerningSizeGlyphs32(face, static_cast<Uint32>(Available(face, left)),
                                       static_cast<Uint32>(Available(face, right))));
}

GlyphBitmap TtfGlyphSource::Render(char32_t codepoint, int pixelSize) {
    TTF_Font* face = Face(pixelSize);
    const auto cp = static_cast<Uint32>(Available(face, codepoint));
    GlyphBitmap glyph;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> rendered(
        TTF_RenderGlyph32_Blended(face, cp, SDL_Color{255, 255, 255, 255}));
    if (!rendered) return glyph; // e.g. a space: nothing to draw
    std::unique_ptr<SDL_Surface, SurfaceDeleter> rgba(
        SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return glyph;
    // SDL_ttf draws the glyph into a box one line high with the baseline at the ascent, whose
    // left edge is the pen position; only the inked part goes to the atlas.
    int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
    // RGBA32 is red, green, blue, alpha in memory on either byte order, so alpha is byte 3. Rows
    // may be padded, hence pitch and not width * 4.
    const auto alphaAt = [&](int x, int y) {
        return static_cast<const std::uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
    };
    for (int y = 0; y < rgba->h; ++y) {
        for (int x = 0; x < rgba->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    // x1 keeps its starting -1 when no pixel had any alpha, so the glyph stays empty.
    if (x1 < 0) return glyph;
    // Both ends of the box are inclusive, hence the + 1: columns 2 to 9 are 8 wide.
    glyph.width = x1 - x0 + 1;
    glyph.height = y1 - y0 + 1;
    glyph.left = x0;
    // Height of the first inked row above the baseline: ascent 20 and y0 6 give 14.
    glyph.top = TTF_FontAscent(face) - y0;
    glyph.alpha.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            glyph.alpha[static_cast<std::size_t>(y) * glyph.width + x] = alphaAt(x0 + x, y0 + y);
        }
    }
    return glyph;
}

} // namespace engine::render
