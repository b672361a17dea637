/*
 * Fills a table of SDL function pointers by symbol lookup in a library opened at run time. Open
 * does one attempt on the names it is given and hands back a complete table or null; Get wraps one
 * such attempt on libSDL2 in a static, so its callers share the same table or the same failure.
 */
#include "engine/render/SdlLibrary.h"

#include "engine/base/SharedLibrary.h"

namespace engine::render {

std::unique_ptr<const SdlLibrary> SdlLibrary::Open(std::initializer_list<const char*> names,
                                                   std::string* error) {
    SharedLibrary lib(names);  // the handle is never closed: the functions stay valid
    auto s = std::make_unique<SdlLibrary>();
// The field name doubles as the symbol name: CreateWindow is looked up as SDL_CreateWindow and
// stored in s->CreateWindow.
#define MAKEOVER_SDL_BIND(name) lib.Bind(s->name, "SDL_" #name)
    // The chain stops at the first function that fails to bind, and the half-filled table is then
    // dropped with s.
    const bool ok = MAKEOVER_SDL_BIND(InitSubSystem) && MAKEOVER_SDL_BIND(QuitSubSystem) &&
                    MAKEOVER_SDL_BIND(GetError) && MAKEOVER_SDL_BIND(SetError) &&
                    MAKEOVER_SDL_BIND(SetHint) && MAKEOVER_SDL_BIND(ShowSimpleMessageBox) &&
                    MAKEOVER_SDL_BIND(CreateWindow) && MAKEOVER_SDL_BIND(DestroyWindow) &&
                    MAKEOVER_SDL_BIND(GetWindowSize) && MAKEOVER_SDL_BIND(ShowWindow) &&
                    MAKEOVER_SDL_BIND(PollEvent) && MAKEOVER_SDL_BIND(CreateRenderer) &&
                    MAKEOVER_SDL_BIND(DestroyRenderer) && MAKEOVER_SDL_BIND(GetRendererInfo) &&
                    MAKEOVER_SDL_BIND(GetRendererOutputSize) && MAKEOVER_SDL_BIND(RenderSetLogicalSize) &&
                    MAKEOVER_SDL_BIND(RenderSetVSync) && MAKEOVER_SDL_BIND(RenderPresent) &&
                    MAKEOVER_SDL_BIND(RenderClear) && MAKEOVER_SDL_BIND(RenderSetClipRect) &&
                    MAKEOVER_SDL_BIND(RenderGeometry) && MAKEOVER_SDL_BIND(RenderReadPixels) &&
                    MAKEOVER_SDL_BIND(SetRenderDrawBlendMode) && MAKEOVER_SDL_BIND(SetRenderDrawColor) &&
                    MAKEOVER_SDL_BIND(CreateTexture) && MAKEOVER_SDL_BIND(DestroyTexture) &&
                    MAKEOVER_SDL_BIND(UpdateTexture) && MAKEOVER_SDL_BIND(SetTextureBlendMode) &&
                    MAKEOVER_SDL_BIND(SetTextureScaleMode) && MAKEOVER_SDL_BIND(GL_GetCurrentContext) &&
                    MAKEOVER_SDL_BIND(GL_MakeCurrent) && MAKEOVER_SDL_BIND(CreateRGBSurfaceWithFormatFrom) &&
                    MAKEOVER_SDL_BIND(ConvertSurfaceFormat) && MAKEOVER_SDL_BIND(FreeSurface) &&
                    MAKEOVER_SDL_BIND(LockSurface) && MAKEOVER_SDL_BIND(UnlockSurface) &&
                    MAKEOVER_SDL_BIND(RWFromConstMem) && MAKEOVER_SDL_BIND(RWclose);
#undef MAKEOVER_SDL_BIND
    if (ok) return s;
    if (error) *error = "SDL2 could not be loaded (" + lib.Error() + ")";
    return nullptr;
}

const SdlLibrary* SdlLibrary::Get(std::string* error) {
    // The order of the fields matters: api's initializer writes into error, so error has to be
    // constructed first.
    struct Loaded {
        std::string error;
        std::unique_ptr<const SdlLibrary> api = Open({"libSDL2-2.0.so.0", "libSDL2.so"}, &error);
    };
    static const Loaded loaded;  // thread-safe
    // A failure is kept as well: later calls do not try again but return null with the first
    // attempt's reason.
    if (!loaded.api && error) *error = loaded.error;
    return loaded.api.get();
}

}  // namespace engine::render
