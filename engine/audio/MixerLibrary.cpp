/*
 * Opens SDL2_mixer and SDL2 at run time and fills a table of their function pointers. The work
 * happens once, in the constructor of a static object, and the outcome is kept: a failed load is
 * not tried again, and later callers get the same error text.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/base/SharedLibrary.h"

namespace engine {

namespace {
struct Loaded {
    MixerLibrary api;
    bool ok = false;
    std::string error;
    Loaded() {
        // Static so the library object outlives this constructor; the pointers bound below lead
        // into it.
        static SharedLibrary lib({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
        MixerLibrary& m = api;
        // The chain stops at the first function that fails to bind, and one missing function makes
        // the whole table unavailable.
        ok = lib.Bind(m.OpenAudio, "Mix_OpenAudio") && lib.Bind(m.CloseAudio, "Mix_CloseAudio") &&
             lib.Bind(m.AllocateChannels, "Mix_AllocateChannels") && lib.Bind(m.LoadWAV, "Mix_LoadWAV") &&
             lib.Bind(m.LoadWAV_RW, "Mix_LoadWAV_RW") && lib.Bind(m.FreeChunk, "Mix_FreeChunk") &&
             lib.Bind(m.PlayChannel, "Mix_PlayChannel") && lib.Bind(m.HaltChannel, "Mix_HaltChannel") &&
             lib.Bind(m.Pause, "Mix_Pause") && lib.Bind(m.Resume, "Mix_Resume") &&
             lib.Bind(m.Volume, "Mix_Volume") && lib.Bind(m.Playing, "Mix_Playing");
        if (!ok) {
            error = lib.Error();
            return;
        }
        // Already loaded by the mixer: this finds it.
        static SharedLibrary sdl({"libSDL2-2.0.so.0", "libSDL2.so"});
        ok = sdl.Bind(m.InitSubSystem, "SDL_InitSubSystem") &&
             sdl.Bind(m.QuitSubSystem, "SDL_QuitSubSystem") && sdl.Bind(m.GetError, "SDL_GetError") &&
             sdl.Bind(m.RWFromConstMem, "SDL_RWFromConstMem");
        if (!ok) error = sdl.Error();
    }
};
}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string* error) {
    static const Loaded loaded;  // thread-safe: the audio device opens on a worker
    if (!loaded.ok && error) *error = loaded.error;
    return loaded.ok ? &loaded.api : nullptr;
}

}  // namespace engine
