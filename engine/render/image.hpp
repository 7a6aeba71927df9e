#pragma once
// An RGBA picture in memory (8 bits a channel, straight alpha, top row first), and PNG files.

#include "engine/core/color.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine::render {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes

    Image() = default;
    Image(int w, int h, Color fill = Color::Clear());

    bool Empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* Pixel(int x, int y) {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    const std::uint8_t* Pixel(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    void Set(int x, int y, Color c);
    Color Get(int x, int y) const;
};

// Null (with a logged reason) when the file is missing or not a picture SDL_image can read.
std::optional<Image> LoadPng(const std::filesystem::path& path);
// False (with a logged reason) when the file cannot be written.
bool SavePng(const Image& image, const std::filesystem::path& path);

// How many different RGB values the picture holds: a blank or failed frame has very few.
std::size_t CountDistinctColors(const Image& image);

} // namespace engine::render
