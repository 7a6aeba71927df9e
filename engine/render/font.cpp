/*
 * Chooses the source of glyphs: the TrueType file is tried first, and a null result leads to a
 * warning and the built-in face.
 */
#include "engine/render/font.hpp"

#include "engine/core/log.hpp"
#include "engine/render/builtin_glyph_source.hpp"
#include "engine/render/ttf_glyph_source.hpp"

namespace engine::render {

std::unique_ptr<GlyphSource> OpenFont(const std::filesystem::path& path) {
    if (auto ttf = TtfGlyphSource::Open(path)) return ttf;
    log::Warning("text: using the built-in font instead of '{}'", path.string());
    return std::make_unique<BuiltinGlyphSource>();
}

} // namespace engine::render
