// The SDL2_image functions the program uses, each forwarded to the library opened on the first
// call (system_libraries.hpp).
#include "engine/platform/native/system_libraries.hpp"

#include <SDL_image.h>

using engine::native::Forward;
using engine::native::Sdl2Image;

namespace {

bool ImageLibraryLoaded() {
    if (Sdl2Image().Loaded()) return true;
    engine::native::SayMissing(Sdl2Image());
    return false;
}

} // namespace

extern "C" {

SDL_Surface* IMG_Load(const char* file) {
    if (!ImageLibraryLoaded()) return nullptr;
    return Forward<&IMG_Load>(Sdl2Image(), "IMG_Load", nullptr, file);
}

int IMG_SavePNG(SDL_Surface* surface, const char* file) {
    if (!ImageLibraryLoaded()) return -1;
    return Forward<&IMG_SavePNG>(Sdl2Image(), "IMG_SavePNG", -1, surface, file);
}

} // extern "C"
