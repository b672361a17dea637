#pragma once
// The game window: SDL video, a 540 x 960 window showing the 1080 x 1920 canvas at 0.5, and the
// translation of SDL events into the engine's platform events:
//   left mouse button = touch 0 (positions carried into canvas points, y up); touch-screen
//   fingers = further touches; keys go to the input queue (Escape = back key; F-keys reach the
//   key hooks); close = quit request; minimise / restore = application pause true / false;
//   focus loss / gain = application focus false / true.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/DrawList.h"

namespace engine::render {

struct SdlLibrary;

class SdlWindow {
public:
    // What window events do; the defaults notify the World directly (the app may route them
    // through the platform's lifecycle service instead).
    struct Callbacks {
        std::function<void()> onClose;      // default: nothing beyond closeRequested()
        std::function<void()> onMinimised;  // default: QueueApplicationPause(true)
        std::function<void()> onRestored;   // default: QueueApplicationPause(false)
        std::function<void(bool)> onFocus;  // default: QueueApplicationFocus(focused)
    };
    void SetCallbacks(Callbacks c) { _callbacks = std::move(c); }

    struct Options {
        int width = 540, height = 960;
        std::string title = "Makeover";
        bool vsync = true;
        bool hidden = false;
    };
    // Null with the reason when there is no display, SDL or a renderer.
    static std::unique_ptr<SdlWindow> Open(const Options& options, std::string& whyNot);
    // Open in steps, so that the game loads and boots while SDL starts and the renderer is made
    // (SDL's accelerated renderer loads the GL driver and makes its context: a tenth of a second
    // under a software GL). Begin returns at once, null with the reason when there is no display;
    // SDL, its video, the window (hidden) and the renderer are made on a worker. WaitForWindow
    // waits for the window: false with the reason when SDL or its video cannot start. Finish, on
    // the thread that then draws, waits for the renderer and shows the window: false with the
    // reason when either could not be made. Until Finish returned true the caller uses no SDL
    // video function nor anything of the window (pictures and texts may be read).
    static std::unique_ptr<SdlWindow> Begin(const Options& options, std::string& whyNot);
    bool WaitForWindow(std::string& whyNot);
    bool Finish(std::string& whyNot);
    // An error box over the screen (a fault that ends the run before the game shows); nothing
    // when SDL cannot be loaded.
    static void ShowErrorBox(const std::string& title, const std::string& text);
    ~SdlWindow();

    // Moves pending SDL events into the input queue and the application notifications.
    // Returns false once the window was asked to close.
    bool PumpEvents();
    bool closeRequested() const { return _closeRequested; }
    // Draws a list and shows it; first applies a changed vertical-sync setting
    // (engine::Application::vSyncCount).
    void Present(const DrawList& list);
    // Draws a list without showing it (for reading the pixels back).
    void Draw(const DrawList& list);
    void Show();
    std::vector<std::uint8_t> ReadPixels() const { return _renderer->ReadPixels(); }
    int width() const { return _w; }
    int height() const { return _h; }
    SDL_Window* sdlWindow() const { return _window; }
    SdlRenderer& renderer() { return *_renderer; }
    const char* rendererName() const;

    // Translates one SDL event (exposed for tests).
    void Handle(const SDL_Event& e);
    static Key KeyOf(SDL_Keycode code);

private:
    SdlWindow() = default;
    const SdlLibrary* _sdl = nullptr;
    Vector2 ToCanvas(float x, float y) const;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdlRenderer = nullptr;
    struct MadeRenderer {
        SDL_Renderer* renderer = nullptr;
        std::string error;
    };
    std::future<std::string> _windowMade;  // "" once the window exists, else why not
    std::string _windowWhyNot;
    std::future<MadeRenderer> _making;  // from Begin until Finish
    std::unique_ptr<SdlRenderer> _renderer;
    bool _hidden = false;
    int _w = 540, _h = 960;
    Callbacks _callbacks;
    bool _closeRequested = false;
    int _vsync = 1;  // the vertical-sync setting in force
    bool _minimised = false;
    bool _mouseDown = false;
    std::map<SDL_FingerID, int> _fingers;  // SDL finger -> touch id (1, 2, ...)
};

}  // namespace engine::render
