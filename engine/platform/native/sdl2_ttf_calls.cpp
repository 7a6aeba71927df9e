// The SDL2_ttf functions the program uses, each forwarded to the library opened on the first
// call (system_libraries.hpp).
#include "engine/platform/native/system_libraries.hpp"

#include <SDL_ttf.h>

using engine::native::Forward;
using engine::native::ForwardVoid;
using engine::native::Sdl2Ttf;

extern "C" {

int TTF_Init(void) {
    // Checked ahead of Forward so that a missing library is reported through SayMissing. Forward
    // alone would return -1 silently, because FindSymbol warns only about a library that did load.
    if (!Sdl2Ttf().Loaded()) {
        engine::native::SayMissing(Sdl2Ttf());
        return -1;
    }
    return Forward<&TTF_Init>(Sdl2Ttf(), "TTF_Init", -1);
}

void TTF_Quit(void) {
    ForwardVoid<&TTF_Quit>(Sdl2Ttf(), "TTF_Quit");
}

TTF_Font* TTF_OpenFont(const char* file, int ptsize) {
    return Forward<&TTF_OpenFont>(Sdl2Ttf(), "TTF_OpenFont", nullptr, file, ptsize);
}

void TTF_CloseFont(TTF_Font* font) {
    ForwardVoid<&TTF_CloseFont>(Sdl2Ttf(), "TTF_CloseFont", font);
}

void TTF_SetFontHinting(TTF_Font* font, int hinting) {
    ForwardVoid<&TTF_SetFontHinting>(Sdl2Ttf(), "TTF_SetFontHinting", font, hinting);
}

int TTF_FontAscent(const TTF_Font* font) {
    return Forward<&TTF_FontAscent>(Sdl2Ttf(), "TTF_FontAscent", 0, font);
}

int TTF_FontDescent(const TTF_Font* font) {
    // Normally negative, being measured from the baseline: an ascent of 12 and a descent of -4
    // make a height of 16.
    return Forward<&TTF_FontDescent>(Sdl2Ttf(), "TTF_FontDescent", 0, font);
}

int TTF_FontLineSkip(const TTF_Font* font) {
    return Forward<&TTF_FontLineSkip>(Sdl2Ttf(), "TTF_FontLineSkip", 0, font);
}

int TTF_GlyphIsProvided32(TTF_Font* font, Uint32 ch) {
    // SDL2_ttf returns the glyph's index, not just 1, so test for non-zero.
    return Forward<&TTF_GlyphIsProvided32>(Sdl2Ttf(), "TTF_GlyphIsProvided32", 0, font, ch);
}

int TTF_GlyphMetrics32(TTF_Font* font, Uint32 ch, int* minx, int* maxx, int* miny, int* maxy,
                       int* advance) {
    // 0 is success for this call, so the fallback is -1; the output values are then not written.
    return Forward<&TTF_GlyphMetrics32>(Sdl2Ttf(), "TTF_GlyphMetrics32", -1, font, ch, minx, maxx,
                                        miny, maxy, advance);
}

int TTF_GetFontKerningSizeGlyphs32(TTF_Font* font, Uint32 previous_ch, Uint32 ch) {
    // 0 means no adjustment, so without this function glyphs are spaced by their advance alone.
    return Forward<&TTF_GetFontKerningSizeGlyphs32>(Sdl2Ttf(), "TTF_GetFontKerningSizeGlyphs32", 0,
                                                    font, previous_ch, ch);
}

SDL_Surface* TTF_RenderGlyph32_Blended(TTF_Font* font, Uint32 ch, SDL_Color fg) {
    // The caller owns the new surface and releases it with SDL_FreeSurface.
    return Forward<&TTF_RenderGlyph32_Blended>(Sdl2Ttf(), "TTF_RenderGlyph32_Blended", nullptr,
                                               font, ch, fg);
}

} // extern "C"
