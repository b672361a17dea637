#pragma once
// Whether a window's display draws on a GPU: an X server that offers direct rendering (DRI3 or
// DRI2), or any other kind of display. Without it (Xvfb, a remote X display) SDL's accelerated
// renderer is OpenGL drawn by a software rasteriser: loading and starting it (LLVM) costs over
// 100 ms before the first frame, and it draws no faster than SDL's own software renderer.
// (Its own file: the X11 headers' macros must not meet the engine's names.)

struct SDL_Window;

namespace engine::render {

bool DrawsOnAGpu(SDL_Window* window);

}  // namespace engine::render
