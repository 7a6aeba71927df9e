// The SDL2 functions the program uses, each forwarded to the library opened on the first call
// (system_libraries.hpp). A function used for the first time gets a line here.
#include "engine/platform/native/system_libraries.hpp"

#include <SDL.h>

using engine::native::Forward;
using engine::native::ForwardVoid;
using engine::native::Sdl2;

extern "C" {

const char* SDL_GetError(void) {
    // Without the library there is no SDL to ask, so the reason it could not be opened stands in;
    // RumbleMotor::Open logs this text after SDL_InitSubSystem has returned -1. The pointer
    // reaches into the SharedLibrary's own string, so the caller must not free it.
    if (!Sdl2().Loaded()) return Sdl2().Failure().c_str();
    // The template argument supplies only the type and a static pointer of its own. The call goes
    // to the address found by name in the library, so the function does not call itself. The
    // compiler does not check the quoted name: a misspelt one compiles and yields the fallback.
    return Forward<&SDL_GetError>(Sdl2(), "SDL_GetError", "");
}

char* SDL_getenv(const char* name) {
    // Null reads the same as a variable that is not set.
    return Forward<&SDL_getenv>(Sdl2(), "SDL_getenv", nullptr, name);
}

SDL_bool SDL_SetHint(const char* name, const char* value) {
    return Forward<&SDL_SetHint>(Sdl2(), "SDL_SetHint", SDL_FALSE, name, value);
}

int SDL_InitSubSystem(Uint32 flags) {
    // 0 is success in SDL, so the fallback has to be non-zero; RumbleMotor::Open then returns null
    // before any device call.
    return Forward<&SDL_InitSubSystem>(Sdl2(), "SDL_InitSubSystem", -1, flags);
}

void SDL_QuitSubSystem(Uint32 flags) {
    // SDL counts the starts of each subsystem, so every successful SDL_InitSubSystem needs one
    // call here with the same flags.
    ForwardVoid<&SDL_QuitSubSystem>(Sdl2(), "SDL_QuitSubSystem", flags);
}

void* SDL_LoadObject(const char* sofile) {
    return Forward<&SDL_LoadObject>(Sdl2(), "SDL_LoadObject", nullptr, sofile);
}

void* SDL_LoadFunction(void* handle, const char* name) {
    return Forward<&SDL_LoadFunction>(Sdl2(), "SDL_LoadFunction", nullptr, handle, name);
}

const char* SDL_GetCurrentVideoDriver(void) {
    return Forward<&SDL_GetCurrentVideoDriver>(Sdl2(), "SDL_GetCurrentVideoDriver", nullptr);
}

const char* SDL_GetCurrentAudioDriver(void) {
    // MixerOutput::Open logs "unknown driver" for a null.
    return Forward<&SDL_GetCurrentAudioDriver>(Sdl2(), "SDL_GetCurrentAudioDriver", nullptr);
}

int SDL_GetDisplayUsableBounds(int displayIndex, SDL_Rect* rect) {
    // The fallback leaves rect unwritten, so the result must be checked before rect is read.
    return Forward<&SDL_GetDisplayUsableBounds>(Sdl2(), "SDL_GetDisplayUsableBounds", -1,
                                                displayIndex, rect);
}

// The window and its OpenGL context.

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    return Forward<&SDL_CreateWindow>(Sdl2(), "SDL_CreateWindow", nullptr, title, x, y, w, h,
                                      flags);
}

void SDL_DestroyWindow(SDL_Window* window) {
    ForwardVoid<&SDL_DestroyWindow>(Sdl2(), "SDL_DestroyWindow", window);
}

void SDL_GetWindowSize(SDL_Window* window, int* w, int* h) {
    // There is no result to signal failure: if the function is missing, w and h keep what the
    // caller put there, so they need starting values.
    ForwardVoid<&SDL_GetWindowSize>(Sdl2(), "SDL_GetWindowSize", window, w, h);
}

int SDL_GL_LoadLibrary(const char* path) {
    return Forward<&SDL_GL_LoadLibrary>(Sdl2(), "SDL_GL_LoadLibrary", -1, path);
}

int SDL_GL_SetAttribute(SDL_GLattr attr, int value) {
    // Attributes apply to what is created afterwards, so they have to be set before the window and
    // its context.
    return Forward<&SDL_GL_SetAttribute>(Sdl2(), "SDL_GL_SetAttribute", -1, attr, value);
}

SDL_GLContext SDL_GL_CreateContext(SDL_Window* window) {
    return Forward<&SDL_GL_CreateContext>(Sdl2(), "SDL_GL_CreateContext", nullptr, window);
}

void SDL_GL_DeleteContext(SDL_GLContext context) {
    ForwardVoid<&SDL_GL_DeleteContext>(Sdl2(), "SDL_GL_DeleteContext", context);
}

int SDL_GL_MakeCurrent(SDL_Window* window, SDL_GLContext context) {
    return Forward<&SDL_GL_MakeCurrent>(Sdl2(), "SDL_GL_MakeCurrent", -1, window, context);
}

int SDL_GL_SetSwapInterval(int interval) {
    return Forward<&SDL_GL_SetSwapInterval>(Sdl2(), "SDL_GL_SetSwapInterval", -1, interval);
}

void SDL_GL_GetDrawableSize(SDL_Window* window, int* w, int* h) {
    // Counts pixels, where SDL_GetWindowSize counts screen units: on a high-density display an 800
    // by 600 window may have a drawable of 1600 by 1200.
    ForwardVoid<&SDL_GL_GetDrawableSize>(Sdl2(), "SDL_GL_GetDrawableSize", window, w, h);
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    ForwardVoid<&SDL_GL_SwapWindow>(Sdl2(), "SDL_GL_SwapWindow", window);
}

// Events.

int SDL_PollEvent(SDL_Event* event) {
    // 0 means that no event is waiting, so a loop draining the queue ends at once on the fallback,
    // with event not filled.
    return Forward<&SDL_PollEvent>(Sdl2(), "SDL_PollEvent", 0, event);
}

int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
    // The fallback looks like a timeout but comes back at once, without waiting.
    return Forward<&SDL_WaitEventTimeout>(Sdl2(), "SDL_WaitEventTimeout", 0, event, timeout);
}

// Surfaces (pictures and glyphs on their way into and out of the program).

SDL_Surface* SDL_CreateRGBSurfaceWithFormatFrom(void* pixels, int width, int height, int depth,
                                                int pitch, Uint32 format) {
    // The surface reads the caller's pixels without copying them, so the buffer must outlive it;
    // SDL_FreeSurface leaves that buffer alone.
    return Forward<&SDL_CreateRGBSurfaceWithFormatFrom>(
        Sdl2(), "SDL_CreateRGBSurfaceWithFormatFrom", nullptr, pixels, width, height, depth, pitch,
        format);
}

SDL_Surface* SDL_ConvertSurfaceFormat(SDL_Surface* src, Uint32 pixel_format, Uint32 flags) {
    // The result is a new surface; src stays the caller's, and each needs its own SDL_FreeSurface.
    return Forward<&SDL_ConvertSurfaceFormat>(Sdl2(), "SDL_ConvertSurfaceFormat", nullptr, src,
                                              pixel_format, flags);
}

void SDL_FreeSurface(SDL_Surface* surface) {
    ForwardVoid<&SDL_FreeSurface>(Sdl2(), "SDL_FreeSurface", surface);
}

// Vibration: haptic devices and game controllers.

int SDL_NumHaptics(void) {
    // A count of -1 makes the loop in RumbleMotor::FindDevice run zero times, since 0 < -1 is
    // false.
    return Forward<&SDL_NumHaptics>(Sdl2(), "SDL_NumHaptics", -1);
}

const char* SDL_HapticName(int device_index) {
    return Forward<&SDL_HapticName>(Sdl2(), "SDL_HapticName", nullptr, device_index);
}

SDL_Haptic* SDL_HapticOpen(int device_index) {
    return Forward<&SDL_HapticOpen>(Sdl2(), "SDL_HapticOpen", nullptr, device_index);
}

void SDL_HapticClose(SDL_Haptic* haptic) {
    ForwardVoid<&SDL_HapticClose>(Sdl2(), "SDL_HapticClose", haptic);
}

int SDL_HapticRumbleSupported(SDL_Haptic* haptic) {
    // An int and not an SDL_bool, as SDL also reports errors with negative values. Compare it with
    // SDL_TRUE, as RumbleMotor does: a plain truth test would take -1 for a yes.
    return Forward<&SDL_HapticRumbleSupported>(Sdl2(), "SDL_HapticRumbleSupported", -1, haptic);
}

int SDL_HapticRumbleInit(SDL_Haptic* haptic) {
    return Forward<&SDL_HapticRumbleInit>(Sdl2(), "SDL_HapticRumbleInit", -1, haptic);
}

int SDL_HapticRumblePlay(SDL_Haptic* haptic, float strength, Uint32 length) {
    return Forward<&SDL_HapticRumblePlay>(Sdl2(), "SDL_HapticRumblePlay", -1, haptic, strength,
                                          length);
}

int SDL_NumJoysticks(void) {
    return Forward<&SDL_NumJoysticks>(Sdl2(), "SDL_NumJoysticks", -1);
}

SDL_bool SDL_IsGameController(int joystick_index) {
    return Forward<&SDL_IsGameController>(Sdl2(), "SDL_IsGameController", SDL_FALSE,
                                          joystick_index);
}

SDL_GameController* SDL_GameControllerOpen(int joystick_index) {
    return Forward<&SDL_GameControllerOpen>(Sdl2(), "SDL_GameControllerOpen", nullptr,
                                            joystick_index);
}

void SDL_GameControllerClose(SDL_GameController* gamecontroller) {
    ForwardVoid<&SDL_GameControllerClose>(Sdl2(), "SDL_GameControllerClose", gamecontroller);
}

const char* SDL_GameControllerName(SDL_GameController* gamecontroller) {
    return Forward<&SDL_GameControllerName>(Sdl2(), "SDL_GameControllerName", nullptr,
                                            gamecontroller);
}

SDL_bool SDL_GameControllerGetAttached(SDL_GameController* gamecontroller) {
    return Forward<&SDL_GameControllerGetAttached>(Sdl2(), "SDL_GameControllerGetAttached",
                                                   SDL_FALSE, gamecontroller);
}

SDL_bool SDL_GameControllerHasRumble(SDL_GameController* gamecontroller) {
    // On SDL_FALSE FindDevice closes the controller it has just opened and tries the next, so
    // without this function no controller is chosen.
    return Forward<&SDL_GameControllerHasRumble>(Sdl2(), "SDL_GameControllerHasRumble", SDL_FALSE,
                                                 gamecontroller);
}

int SDL_GameControllerRumble(SDL_GameController* gamecontroller, Uint16 low_frequency_rumble,
                             Uint16 high_frequency_rumble, Uint32 duration_ms) {
    // RumbleMotor ignores the result, so a failure here only means a pulse that is not felt.
    return Forward<&SDL_GameControllerRumble>(Sdl2(), "SDL_GameControllerRumble", -1,
                                              gamecontroller, low_frequency_rumble,
                                              high_frequency_rumble, duration_ms);
}

} // extern "C"
