#pragma once
// Opens the interface font, falling back to the built-in face when the file is missing.

#include "engine/render/glyph_source.hpp"

#include <filesystem>
#include <memory>

namespace engine::render {

// DejaVu Sans as Debian's fonts-dejavu-core installs it.
inline const std::filesystem::path kDefaultFontPath =
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Never null: the TrueType font at `path`, or the built-in face with a logged warning.
std::unique_ptr<GlyphSource> OpenFont(const std::filesystem::path& path = kDefaultFontPath);

} // namespace engine::render
