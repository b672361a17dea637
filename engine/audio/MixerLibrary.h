#pragma once
// MixerLibrary: the SDL2_mixer functions the window's sound uses, from the library opened when
// the window first opens its audio device (engine/base/SharedLibrary.h). A headless run never
// loads SDL2_mixer nor the decoders it links (FluidSynth, modplug, FLAC, Opus...), so its start
// does not pay for them.

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace engine {

struct MixerLibrary {
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Pause) Pause = nullptr;
    decltype(&::Mix_Resume) Resume = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    // SDL's own, from the libSDL2 the mixer links (opened with it, not linked).
    decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&::SDL_GetError) GetError = nullptr;
    decltype(&::SDL_RWFromConstMem) RWFromConstMem = nullptr;

    // The functions, loaded on the first call (from any thread); null when the library or one of
    // them is missing, and `error` then says why.
    static const MixerLibrary* Get(std::string* error = nullptr);
};

}  // namespace engine
