#include "engine/render/SdlWindow.h"

#include "engine/core/Application.h"

#include <stdlib.h>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/SharedLibrary.h"
#include "engine/core/World.h"
#include "engine/render/SdlLibrary.h"

namespace engine::render {

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& whyNot) {
    auto w = Begin(options, whyNot);
    if (w && !w->Finish(whyNot)) w.reset();
    return w;
}

std::unique_ptr<SdlWindow> SdlWindow::Begin(const Options& options, std::string& whyNot) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    bool headlessDriver = driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
    if (!headlessDriver && (!display || !*display) && (!wayland || !*wayland)) {
        whyNot = "no display: DISPLAY and WAYLAND_DISPLAY are not set";
        return nullptr;
    }
    // The game takes no text input, so the X input method SDL opens needs no compose table: libX11
    // would otherwise parse the locale's whole one (the UTF-8 locales share a half-megabyte file,
    // some 14 ms of a start). Keys reach the game as key symbols, which the input method does not
    // change; only dead keys and compose sequences, both text, are off. A table the player chose
    // is kept. Set here, before the worker starts, and left for the process: the environment is
    // not changed while other threads may read it.
    if (!std::getenv("XCOMPOSEFILE")) setenv("XCOMPOSEFILE", "/dev/null", 0);
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->_w = options.width;
    w->_h = options.height;
    w->_hidden = options.hidden;
    w->_vsync = options.vsync ? 1 : 0;
    std::promise<std::string> windowMade;
    w->_windowMade = windowMade.get_future();
    // SDL, its video, the window and its renderer on a worker. The renderer is most of it: SDL's
    // accelerated one loads the GL driver and makes its context, a tenth of a second under a
    // software GL. Its context is released at the end, for the first draw on the thread that
    // finishes the opening to make it current there.
    w->_making =
        std::async(std::launch::async, [self = w.get(), options, made = std::move(windowMade)]() mutable {
            std::string why;
            const SdlLibrary* sdl = SdlLibrary::Get(&why);  // a run without a window never loads SDL
            if (!sdl) {
                made.set_value(why);
                return MadeRenderer{};
            }
            // On X11 SDL makes GL contexts through GLX unless told otherwise, and SDL's GLX set-up
            // makes a throwaway context to read the extensions (a third of a window's first frame under
            // a software GL); through EGL it makes none. EGL is asked for when the EGL library is there
            // and the player did not choose; the renderer falls back to GLX (below).
            const bool askedEgl = !std::getenv(SDL_HINT_VIDEO_X11_FORCE_EGL) &&
                                  SharedLibrary({"libEGL.so.1"}).Ok() &&
                                  sdl->SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
            if (sdl->InitSubSystem(SDL_INIT_VIDEO) != 0) {
                made.set_value(std::string("SDL video could not start: ") + sdl->GetError());
                return MadeRenderer{};
            }
            // Hidden until its renderer exists: SDL's GL renderer remakes the window as a GL one, and
            // a window shown now would be mapped twice.
            const Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
            SDL_Window* window =
                sdl->CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
            if (!window) {
                made.set_value(std::string("the window could not be created: ") + sdl->GetError());
                sdl->QuitSubSystem(SDL_INIT_VIDEO);
                return MadeRenderer{};
            }
            self->_sdl = sdl;
            self->_window = window;
            made.set_value("");  // the waiting thread reads both once this is set

            MadeRenderer r;
            const Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
            r.renderer = sdl->CreateRenderer(window, -1, rflags);
            if (!r.renderer && askedEgl) {
                // A driver without EGL on X11: GLX, as SDL does by default. (Nothing else uses SDL
                // while the renderer is made, so the hint changes safely.)
                Log::Infof("No EGL renderer ({}); trying GLX", sdl->GetError());
                sdl->SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
                r.renderer = sdl->CreateRenderer(window, -1, rflags);
            }
            if (!r.renderer) r.renderer = sdl->CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
            if (!r.renderer) r.error = sdl->GetError();
            if (sdl->GL_GetCurrentContext() && sdl->GL_MakeCurrent(window, nullptr) != 0)
                r.error = std::string("its GL context cannot be handed over: ") + sdl->GetError();
            return r;
        });
    return w;
}

bool SdlWindow::WaitForWindow(std::string& whyNot) {
    if (_windowMade.valid()) _windowWhyNot = _windowMade.get();
    whyNot = _windowWhyNot;
    return _windowWhyNot.empty();
}

bool SdlWindow::Finish(std::string& whyNot) {
    if (_renderer) return true;
    if (!WaitForWindow(whyNot)) return false;
    if (!_making.valid()) {
        whyNot = "no SDL renderer";
        return false;
    }
    MadeRenderer made = _making.get();
    _sdlRenderer = made.renderer;
    if (!_sdlRenderer || !made.error.empty()) {
        whyNot = "no SDL renderer: " + made.error;
        return false;
    }
    // Draw at the logical size whatever the display density.
    _sdl->RenderSetLogicalSize(_sdlRenderer, _w, _h);
    _renderer = std::make_unique<SdlRenderer>(_sdlRenderer, _w, _h);
    if (!_hidden) _sdl->ShowWindow(_window);
    return true;
}

void SdlWindow::ShowErrorBox(const std::string& title, const std::string& text) {
    if (const SdlLibrary* sdl = SdlLibrary::Get())
        sdl->ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

SdlWindow::~SdlWindow() {
    // A window or renderer still being made is waited for: SDL is used by one thread at a time.
    if (_windowMade.valid()) _windowMade.wait();
    if (_making.valid()) _sdlRenderer = _making.get().renderer;
    _renderer.reset();
    if (_sdlRenderer) _sdl->DestroyRenderer(_sdlRenderer);
    if (_window) {
        _sdl->DestroyWindow(_window);
        _sdl->QuitSubSystem(SDL_INIT_VIDEO);
    }
}

const char* SdlWindow::rendererName() const {
    static SDL_RendererInfo info;
    if (_sdl->GetRendererInfo(_sdlRenderer, &info) != 0) return "unknown";
    return info.name;
}

Vector2 SdlWindow::ToCanvas(float x, float y) const {
    int ww = _w, wh = _h;
    if (_window) _sdl->GetWindowSize(_window, &ww, &wh);
    if (ww <= 0) ww = _w;
    if (wh <= 0) wh = _h;
    return {x * 1080.0f / ww, 1920.0f - y * 1920.0f / wh};
}

Key SdlWindow::KeyOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return Key::None;
    }
}

void SdlWindow::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            if (!_closeRequested && _callbacks.onClose) _callbacks.onClose();
            _closeRequested = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    if (!_closeRequested && _callbacks.onClose) _callbacks.onClose();
                    _closeRequested = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (!_minimised) {
                        if (_callbacks.onMinimised)
                            _callbacks.onMinimised();
                        else
                            World::Get().QueueApplicationPause(true);
                    }
                    _minimised = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    if (_minimised) {
                        if (_callbacks.onRestored)
                            _callbacks.onRestored();
                        else
                            World::Get().QueueApplicationPause(false);
                    }
                    _minimised = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_FOCUS_GAINED: {
                    bool focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    if (_callbacks.onFocus)
                        _callbacks.onFocus(focused);
                    else
                        World::Get().QueueApplicationFocus(focused);
                    break;
                }
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            _mouseDown = true;
            InputQueue::PointerDown(0,
                                    ToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            InputQueue::PointerMove(0,
                                    ToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !_mouseDown)
                break;
            _mouseDown = false;
            InputQueue::PointerUp(0,
                                  ToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_FINGERDOWN: {
            int id = 1;
            for (bool taken = true; taken;) {
                taken = false;
                for (auto& [f, i] : _fingers)
                    if (i == id) taken = true;
                if (taken) ++id;
            }
            _fingers[e.tfinger.fingerId] = id;
            InputQueue::PointerDown(id, {e.tfinger.x * 1080.0f, 1920.0f - e.tfinger.y * 1920.0f});
            break;
        }
        case SDL_FINGERMOTION:
            if (auto it = _fingers.find(e.tfinger.fingerId); it != _fingers.end())
                InputQueue::PointerMove(it->second, {e.tfinger.x * 1080.0f, 1920.0f - e.tfinger.y * 1920.0f});
            break;
        case SDL_FINGERUP:
            if (auto it = _fingers.find(e.tfinger.fingerId); it != _fingers.end()) {
                InputQueue::PointerUp(it->second, {e.tfinger.x * 1080.0f, 1920.0f - e.tfinger.y * 1920.0f});
                _fingers.erase(it);
            }
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat) {
                Key k = KeyOf(e.key.keysym.sym);
                if (k != Key::None) InputQueue::KeyDown(k);
            }
            break;
        case SDL_KEYUP: {
            Key k = KeyOf(e.key.keysym.sym);
            if (k != Key::None) InputQueue::KeyUp(k);
            break;
        }
        default:
            break;
    }
}

bool SdlWindow::PumpEvents() {
    SDL_Event e;
    while (_sdl->PollEvent(&e)) Handle(e);
    return !_closeRequested;
}

void SdlWindow::Draw(const DrawList& list) {
    _renderer->Render(list);
}
void SdlWindow::Show() {
    _sdl->RenderPresent(_sdlRenderer);
}

void SdlWindow::Present(const DrawList& list) {
    int wanted = Application::vSyncCount() > 0 ? 1 : 0;
    if (wanted != _vsync && _sdlRenderer) {
        if (_sdl->RenderSetVSync(_sdlRenderer, wanted) != 0)
            Log::Warnf("Vertical sync cannot be switched {}: {}", wanted ? "on" : "off", _sdl->GetError());
        _vsync = wanted;  // asked once; a failure is not retried every frame
    }
    Draw(list);
    Show();
}

}  // namespace engine::render
