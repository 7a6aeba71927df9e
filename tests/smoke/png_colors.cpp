// png_colors FILE [MIN]: prints how many distinct colours the PNG holds; exits 0 when there
// are at least MIN (default 64), 1 when fewer (a blank or failed frame), 2 when unreadable.
#include "engine/render/image.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: png_colors FILE [MIN]\n");
        return 2;
    }
    long minimum = 64;
    if (argc == 3) {
        char* end = nullptr;
        minimum = std::strtol(argv[2], &end, 10);
        if (end == argv[2] || *end != '\0' || minimum < 1) {
            std::fprintf(stderr, "png_colors: MIN must be a whole number above 0, not '%s'\n",
                         argv[2]);
            return 2;
        }
    }
    const auto image = engine::render::LoadPng(argv[1]);
    if (!image) {
        std::fprintf(stderr, "png_colors: '%s' is not a readable PNG\n", argv[1]);
        return 2;
    }
    const std::size_t colors = engine::render::CountDistinctColors(*image);
    std::printf("%s: %dx%d, %zu distinct colours (need %ld)\n", argv[1], image->width,
                image->height, colors, minimum);
    return colors >= static_cast<std::size_t>(minimum) ? 0 : 1;
}
