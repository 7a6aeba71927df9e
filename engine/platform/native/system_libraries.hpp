#pragma once
// The system libraries opened on first use: SDL2 (the window, input, haptics, surfaces) and its
// text and picture companions. The program calls them through their own headers; the
// definitions in sdl2_calls.cpp, sdl2_ttf_calls.cpp and sdl2_image_calls.cpp forward each call,
// so none of the three is linked and a run that never calls one never loads it.
//
// Without a library, its functions answer as they do on failure (-1, null, false) and
// SDL_GetError() says which library is missing, so each caller's own error path reports it.

#include "engine/platform/native/shared_library.hpp"

namespace engine::native {

const SharedLibrary& Sdl2();
const SharedLibrary& Sdl2Ttf();
const SharedLibrary& Sdl2Image();

// For a companion library (`library`) that is missing: makes SDL_GetError() say so.
void SayMissing(const SharedLibrary& library);

} // namespace engine::native
