#include "engine/platform/native/system_libraries.hpp"

namespace engine::native {

// The run-time names on every Linux distribution, for all of the 2.x releases.
const SharedLibrary& Sdl2() {
    static const SharedLibrary library("libSDL2-2.0.so.0");
    return library;
}

const SharedLibrary& Sdl2Ttf() {
    static const SharedLibrary library("libSDL2_ttf-2.0.so.0");
    return library;
}

const SharedLibrary& Sdl2Image() {
    static const SharedLibrary library("libSDL2_image-2.0.so.0");
    return library;
}

void SayMissing(const SharedLibrary& library) {
    using SetError = int (*)(const char*, ...);
    static const auto set = Sdl2().Find<SetError>("SDL_SetError");
    if (set) set("%s", library.Failure().c_str());
}

} // namespace engine::native
