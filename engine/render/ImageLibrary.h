#pragma once
// ImageLibrary and FontLibrary: the SDL2_image and SDL2_ttf functions the renderers use, from the
// libraries opened when a picture file or a text is first drawn (engine/base/SharedLibrary.h). A
// run that draws nothing (headless play, the tests of the game's rules) loads neither them nor
// the codecs and font libraries they link.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

namespace engine::render {

struct ImageLibrary {
    decltype(&::IMG_Load) Load = nullptr;
    decltype(&::IMG_LoadSizedSVG_RW) LoadSizedSVG_RW = nullptr;
    decltype(&::IMG_SavePNG) SavePNG = nullptr;

    // The functions, loaded on the first call (from any thread); null when the library or one of
    // them is missing, and `error` then says why.
    static const ImageLibrary* Get(std::string* error = nullptr);
};

struct FontLibrary {
    decltype(&::TTF_Init) Init = nullptr;
    decltype(&::TTF_WasInit) WasInit = nullptr;
    decltype(&::TTF_OpenFont) OpenFont = nullptr;
    decltype(&::TTF_SetFontWrappedAlign) SetFontWrappedAlign = nullptr;
    decltype(&::TTF_RenderUTF8_Blended_Wrapped) RenderUTF8_Blended_Wrapped = nullptr;

    static const FontLibrary* Get(std::string* error = nullptr);
};

}  // namespace engine::render
