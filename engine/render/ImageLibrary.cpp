/*
 * Binds SDL_image and SDL_ttf functions by name at run time into tables of function pointers. Each
 * Get fills its table inside a function-local static, so concurrent first callers wait for a
 * single load and later calls repeat its outcome, success or failure.
 */
#include "engine/render/ImageLibrary.h"

#include "engine/base/SharedLibrary.h"

namespace engine::render {

namespace {
template <class Api>
struct Loaded {
    Api api;
    bool ok = false;
    std::string error;
};
}  // namespace

const ImageLibrary* ImageLibrary::Get(std::string* error) {
    static const Loaded<ImageLibrary> loaded = [] {
        // Static, so the library object outlives the lambda that takes pointers from it.
        static SharedLibrary lib({"libSDL2_image-2.0.so.0", "libSDL2_image.so"});
        Loaded<ImageLibrary> l;
        ImageLibrary& m = l.api;
        // Binding stops at the first name not found, and one missing function makes the whole
        // table unavailable.
        l.ok = lib.Bind(m.Load, "IMG_Load") && lib.Bind(m.LoadSizedSVG_RW, "IMG_LoadSizedSVG_RW") &&
               lib.Bind(m.SavePNG, "IMG_SavePNG");
        if (!l.ok) l.error = "SDL_image could not be loaded (" + lib.Error() + ")";
        return l;
    }();
    if (!loaded.ok && error) *error = loaded.error;
    return loaded.ok ? &loaded.api : nullptr;
}

const FontLibrary* FontLibrary::Get(std::string* error) {
    static const Loaded<FontLibrary> loaded = [] {
        static SharedLibrary lib({"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"});
        Loaded<FontLibrary> l;
        FontLibrary& m = l.api;
        l.ok = lib.Bind(m.Init, "TTF_Init") && lib.Bind(m.WasInit, "TTF_WasInit") &&
               lib.Bind(m.OpenFont, "TTF_OpenFont") &&
               lib.Bind(m.SetFontWrappedAlign, "TTF_SetFontWrappedAlign") &&
               lib.Bind(m.RenderUTF8_Blended_Wrapped, "TTF_RenderUTF8_Blended_Wrapped");
        if (!l.ok) l.error = "SDL_ttf could not be loaded (" + lib.Error() + ")";
        return l;
    }();
    if (!loaded.ok && error) *error = loaded.error;
    return loaded.ok ? &loaded.api : nullptr;
}

}  // namespace engine::render
