#include "engine/render/SdlWindow.h"

#include "engine/core/Application.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/render/SdlLibrary.h"

namespace engine::render {

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& whyNot) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    bool headlessDriver = driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
    if (!headlessDriver && (!display || !*display) && (!wayland || !*wayland)) {
        whyNot = "no display: DISPLAY and WAYLAND_DISPLAY are not set";
        return nullptr;
    }
    // SDL itself is opened now: a run without a window never loads it.
    const SdlLibrary* sdl = SdlLibrary::Get(&whyNot);
    if (!sdl) return nullptr;
    if (sdl->InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = std::string("SDL video could not start: ") + sdl->GetError();
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->_sdl = sdl;
    w->_w = options.width;
    w->_h = options.height;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    w->_window = sdl->CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.width, options.height, flags);
    if (!w->_window) {
        whyNot = std::string("the window could not be created: ") + sdl->GetError();
        sdl->QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    w->_sdlRenderer = sdl->CreateRenderer(w->_window, -1, rflags);
    if (!w->_sdlRenderer) w->_sdlRenderer = sdl->CreateRenderer(w->_window, -1, SDL_RENDERER_SOFTWARE);
    if (!w->_sdlRenderer) {
        whyNot = std::string("no SDL renderer: ") + sdl->GetError();
        sdl->DestroyWindow(w->_window);
        w->_window = nullptr;
        sdl->QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Draw at the logical size whatever the display density.
    sdl->RenderSetLogicalSize(w->_sdlRenderer, options.width, options.height);
    w->_vsync = options.vsync ? 1 : 0;
    w->_renderer = std::make_unique<SdlRenderer>(w->_sdlRenderer, options.width, options.height);
    return w;
}

void SdlWindow::ShowErrorBox(const std::string& title, const std::string& text) {
    if (const SdlLibrary* sdl = SdlLibrary::Get())
        sdl->ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

SdlWindow::~SdlWindow() {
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
