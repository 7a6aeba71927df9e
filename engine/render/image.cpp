/*
 * Fills, reads and compares 8-bit RGBA pixels and moves them to and from PNG files through SDL
 * surfaces. Float colours enter through ToByte, used by both the filling constructor and Set.
 * LoadPng copies the decoded pixels into an Image of its own, while SavePng lends the Image's
 * buffer to a surface for the length of the call.
 */
#include "engine/render/image.hpp"

#include "engine/core/log.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_set>

namespace engine::render {
namespace {

// Clamping first makes out-of-range values saturate instead of wrapping; 0.5 scales to 127.5 and
// rounds to 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

} // namespace

Image::Image(int w, int h, Color fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
    // The cast comes first so the whole product is computed in size_t and a large picture does not
    // overflow int.
    rgba.resize(static_cast<std::size_t>(width) * height * 4);
    const std::uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        std::memcpy(&rgba[i], px, 4);
}

// Pixel does no bounds check, so x and y must lie inside the picture.
void Image::Set(int x, int y, Color c) {
    std::uint8_t* p = Pixel(x, y);
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

Color Image::Get(int x, int y) const {
    const std::uint8_t* p = Pixel(x, y);
    return Color::Rgb(p[0], p[1], p[2], p[3]);
}

std::optional<Image> LoadPng(const std::filesystem::path& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        log::Warning("picture '{}' could not be read: {}", path.string(), IMG_GetError());
        return std::nullopt;
    }
    // Palette, RGB and other layouts all become bytes in R, G, B, A order, which the row copy
    // below relies on.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        log::Warning("picture '{}' could not be converted: {}", path.string(), SDL_GetError());
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    const auto row = static_cast<std::size_t>(image.width) * 4;
    // Rows are copied one at a time because the surface's pitch may include padding that the
    // tightly packed Image lacks.
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.Pixel(0, y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
    }
    return image;
}

bool SavePng(const Image& image, const std::filesystem::path& path) {
    if (image.Empty()) {
        log::Error("screenshot '{}' not written: the picture is empty", path.string());
        return false;
    }
    // SDL only reads the pixels here; the const_cast never leads to a write.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        log::Error("picture '{}' not written: {}", path.string(), IMG_GetError());
        return false;
    }
    return true;
}

std::size_t CountDistinctColors(const Image& image) {
    std::unordered_set<std::uint32_t> colors;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        // Packs a pixel as 0xRRGGBB, so 255, 128, 0 becomes 0xFF8000; alpha is left out, and
        // pixels differing only in transparency count once.
        colors.insert(static_cast<std::uint32_t>(image.rgba[i]) << 16 |
                      static_cast<std::uint32_t>(image.rgba[i + 1]) << 8 | image.rgba[i + 2]);
    }
    return colors.size();
}

} // namespace engine::render
