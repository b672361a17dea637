#pragma once
// Runs makeover in the mode its options ask for: the window, the headless frame loop (with an
// input script and a final screenshot), the validator or the template dump.

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/ui/DrawList.h"

namespace engine::render {
class SdlWindow;
}

namespace app {

class AppRunner {
public:
    explicit AppRunner(AppOptions options);
    ~AppRunner();
    // The process exit code.
    int Run();

private:
    int RunWindow();
    int RunAutoplayMode();  // --autoplay: boot, play the walkthroughs, report
    int RunHeadless();
    int RunValidate();
    int RunDumpTemplate();
    bool Boot(bool window);
    // Quits the world (records saved) and closes the preferences store.
    void Shutdown();
    // --ads FILE, else the assets folder's ad-scenario.json.
    std::string ScenarioPath() const;
    void BindDebugKeys();
    void UnbindDebugKeys();
    // Debug overlay and device notices over the game's own draw list.
    void AppendOverlay(engine::DrawList& list, double realDelta);
    bool WriteScreenshot();

    AppOptions _o;
    bool _showFps = false;
    bool _fastForward = false;
    double _fps = 0;
    int _keyF1 = 0, _keyF4 = 0, _keyF5 = 0;
    // The window's audio device, opening on a thread from boot; installed after a frame once
    // it is open (InstallAudioWhenOpen).
    std::future<std::unique_ptr<engine::SdlAudioBackend>> _audioOpening;
    // The catalogues' load, made while the window opened (RunWindow); unset when Boot loads them.
    std::optional<bool> _cataloguesLoaded;
    // The window (RunWindow), its renderer made while the game boots.
    std::unique_ptr<engine::render::SdlWindow> _window;
    void InstallAudioWhenOpen(bool wait);
};

}  // namespace app
