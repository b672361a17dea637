#pragma once
// SdlLibrary: the SDL2 functions the window, its renderer and the picture and text paths call,
// from libSDL2 opened when one of them is first used (engine/base/SharedLibrary.h). Linking SDL2
// made every start load it and what it links (X11, Wayland, xkbcommon, PulseAudio, ALSA, D-Bus,
// systemd...): some 11 ms of the dynamic loader before main, for runs that never open a window.
// SDL's headers still give the types and constants.
//
// A missing library (or one too old to have a function below) is the same as no display: the
// window does not open and the game plays headless, with the reason; pictures and texts that
// need SDL are not drawn, each with its error log.

#include <SDL.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace engine::render {

struct SdlLibrary {
    decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&::SDL_GetError) GetError = nullptr;
    decltype(&::SDL_SetError) SetError = nullptr;
    decltype(&::SDL_SetHint) SetHint = nullptr;
    decltype(&::SDL_ShowSimpleMessageBox) ShowSimpleMessageBox = nullptr;
    // The window and its events.
    decltype(&::SDL_CreateWindow) CreateWindow = nullptr;
    decltype(&::SDL_DestroyWindow) DestroyWindow = nullptr;
    decltype(&::SDL_GetWindowSize) GetWindowSize = nullptr;
    decltype(&::SDL_ShowWindow) ShowWindow = nullptr;
    decltype(&::SDL_PollEvent) PollEvent = nullptr;
    // The renderer.
    decltype(&::SDL_CreateRenderer) CreateRenderer = nullptr;
    decltype(&::SDL_DestroyRenderer) DestroyRenderer = nullptr;
    decltype(&::SDL_GetRendererInfo) GetRendererInfo = nullptr;
    decltype(&::SDL_GetRendererOutputSize) GetRendererOutputSize = nullptr;
    decltype(&::SDL_RenderSetLogicalSize) RenderSetLogicalSize = nullptr;
    decltype(&::SDL_RenderSetVSync) RenderSetVSync = nullptr;
    decltype(&::SDL_RenderPresent) RenderPresent = nullptr;
    decltype(&::SDL_RenderClear) RenderClear = nullptr;
    decltype(&::SDL_RenderSetClipRect) RenderSetClipRect = nullptr;
    decltype(&::SDL_RenderGeometry) RenderGeometry = nullptr;
    decltype(&::SDL_RenderReadPixels) RenderReadPixels = nullptr;
    decltype(&::SDL_SetRenderDrawBlendMode) SetRenderDrawBlendMode = nullptr;
    decltype(&::SDL_SetRenderDrawColor) SetRenderDrawColor = nullptr;
    decltype(&::SDL_CreateTexture) CreateTexture = nullptr;
    decltype(&::SDL_DestroyTexture) DestroyTexture = nullptr;
    decltype(&::SDL_UpdateTexture) UpdateTexture = nullptr;
    decltype(&::SDL_SetTextureBlendMode) SetTextureBlendMode = nullptr;
    decltype(&::SDL_SetTextureScaleMode) SetTextureScaleMode = nullptr;
    decltype(&::SDL_GL_GetCurrentContext) GL_GetCurrentContext = nullptr;
    decltype(&::SDL_GL_MakeCurrent) GL_MakeCurrent = nullptr;
    // Surfaces and memory streams (pictures and texts read through SDL_image and SDL_ttf).
    decltype(&::SDL_CreateRGBSurfaceWithFormatFrom) CreateRGBSurfaceWithFormatFrom = nullptr;
    decltype(&::SDL_ConvertSurfaceFormat) ConvertSurfaceFormat = nullptr;
    decltype(&::SDL_FreeSurface) FreeSurface = nullptr;
    decltype(&::SDL_LockSurface) LockSurface = nullptr;
    decltype(&::SDL_UnlockSurface) UnlockSurface = nullptr;
    decltype(&::SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&::SDL_RWclose) RWclose = nullptr;

    // The functions from the first of `names` that loads, all of them or none: null when no
    // library opens or one of the functions is missing, and `error` then says which
    // ("SDL2 could not be loaded (...)"). The library stays loaded for the process.
    static std::unique_ptr<const SdlLibrary> Open(std::initializer_list<const char*> names,
                                                  std::string* error = nullptr);
    // libSDL2's, opened on the first call (from any thread) and kept for the process.
    static const SdlLibrary* Get(std::string* error = nullptr);
};

}  // namespace engine::render
