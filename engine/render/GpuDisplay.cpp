/*
 * Asks the X server behind an SDL window whether it offers the DRI3 or DRI2 extension, and answers
 * true whenever that question cannot be put.
 */
#include "engine/render/GpuDisplay.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "engine/base/SharedLibrary.h"

namespace engine::render {

bool DrawsOnAGpu(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    // SDL has libX11 loaded already; this only finds its function.
    static SharedLibrary x11({"libX11.so.6", "libX11.so"});
    Bool (*queryExtension)(Display*, const char*, int*, int*, int*) = nullptr;
    if (!x11.Bind(queryExtension, "XQueryExtension")) return true;
    // XQueryExtension writes through these pointers; only its return value decides the answer
    // here.
    int opcode = 0, event = 0, error = 0;
    Display* display = info.info.x11.display;
    return queryExtension(display, "DRI3", &opcode, &event, &error) ||
           queryExtension(display, "DRI2", &opcode, &event, &error);
}

}  // namespace engine::render
