#include "app/AppRunner.h"

#include "engine/core/Application.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <thread>

#include <locale.h>

#include "app/AdOverlay.h"
#include "app/GameBoot.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/data/Templates.h"
#include "engine/data/Validator.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/PictureFileCheck.h"
#include "engine/render/Raster.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlWindow.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/shell/config/ConfigAssetLoader.h"
#include "game/shell/config/LevelConfigCollection.h"
#include "game/shell/config/ServerConfigsManager.h"
#include "platform/device/BackgroundGate.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceKeys.h"
#include "platform/sdk/Sdk.h"

namespace app {

using Clock = std::chrono::steady_clock;

namespace {

// The level-sorting table the game's scenes give their ServerConfigsManager (the built-in one when
// no scene has a manager, or when its fields are not set).
LevelSortingServerData SortingTableOfTheScenes() {
    const nlohmann::json* fields = nullptr;
    std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& j) {
        if (fields) return;
        if (j.is_object()) {
            if (auto t = j.find("type"); t != j.end() && *t == "ServerConfigsManager") {
                fields = &j;
                return;
            }
            for (const auto& [key, value] : j.items()) find(value);
        } else if (j.is_array()) {
            for (const auto& value : j) find(value);
        }
    };
    for (const std::string& name : engine::Templates::SceneNames())
        if (const engine::Template* scene = engine::Templates::FindScene(name)) find(scene->Json());
    auto text = [&](const char* key, const std::string& otherwise) {
        if (!fields) return otherwise;
        auto it = fields->find(key);
        return it != fields->end() && it->is_string() ? it->get<std::string>() : otherwise;
    };
    const bool debug = fields && fields->value("_isDebug", false);
    return ServerConfigsManager::TableInUse(
        debug, text("LEVEL_SORTING_DEFAULT", ServerConfigsManager::kLevelSortingDefault),
        text("_sortingConfigString", ""));
}

// This thread reads and writes numbers in the C locale, whatever the process's locale is set to
// meanwhile (the global one stays as it is).
class ThreadInCLocale {
public:
    ThreadInCLocale() : _c(newlocale(LC_ALL_MASK, "C", nullptr)), _was(_c ? uselocale(_c) : nullptr) {}
    ~ThreadInCLocale() {
        if (!_c) return;
        uselocale(_was);
        freelocale(_c);
    }
    ThreadInCLocale(const ThreadInCLocale&) = delete;
    ThreadInCLocale& operator=(const ThreadInCLocale&) = delete;

private:
    locale_t _c;
    locale_t _was;
};

// Headless runs quit on SIGTERM and SIGINT as the window quits on its close button: the records
// are saved and the store flushed (the window gets the same signals from SDL as a quit event).
void HandleQuitSignals() {
    struct sigaction action {};
    action.sa_handler = [](int signal) { engine::World::RequestQuitFromSignal(signal); };
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

// A run a signal ended exits as the shell reports a signal (128 + its number), after its clean quit.
int ExitCode(int rc) {
    const int signal = engine::World::QuitSignal();
    return signal != 0 ? 128 + signal : rc;
}

}  // namespace

AppRunner::AppRunner(AppOptions options) : _o(std::move(options)) {}
AppRunner::~AppRunner() {
    UnbindDebugKeys();
}

int AppRunner::Run() {
    if (_o.help) {
        std::fputs(Usage(), stdout);
        return 0;
    }
    if (_o.validate) return RunValidate();
    if (!_o.dumpTemplate.empty()) return RunDumpTemplate();
    if (_o.autoplay) return RunAutoplayMode();
    if (_o.headless || !_o.script.empty()) return RunHeadless();
    return RunWindow();
}

int AppRunner::RunAutoplayMode() {
    // Walkthroughs play on fresh saved data unless a folder is given, so a run never reads
    // or changes the player's own progress and settings.
    std::string tempData;
    if (_o.dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "makeover-autoplay-XXXXXX").string();
        if (mkdtemp(pattern.data())) _o.dataDir = tempData = pattern;
    }
    HandleQuitSignals();
    if (!Boot(false)) return 1;
    int rc = RunAutoplay(_o);
    // The last run's final frame (its finish screen) when a screenshot is asked.
    if (!WriteScreenshot() && rc == 0) rc = 1;
    Shutdown();
    if (!tempData.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(tempData, ec);
    }
    if (rc >= 0) return ExitCode(rc);
    std::fprintf(stderr, "makeover: --autoplay: the game has no walkthroughs yet\n");
    return 1;
}

bool AppRunner::Boot(bool window) {
    const bool loaded =
        _cataloguesLoaded ? *_cataloguesLoaded : _o.assetsDir.empty() || engine::Assets::Load(_o.assetsDir);
    if (!loaded) {
        std::fprintf(stderr, "makeover: the assets folder '%s' cannot be read\n", _o.assetsDir.c_str());
        return false;
    }
    engine::Random::InitState(_o.seed);
    platform::DeviceConfig device;
    device.dataDir = _o.dataDir;
    device.offline = _o.offline;
    device.hostClock = window;
    platform::Device::Configure(device);
    // Saved data comes from disk before anything reads it (the first scene's records), in the
    // folder the device resolved (--data-dir, else the user's data folder). The store flushes on
    // every pause and at quit; Shutdown closes it.
    const std::string dataDir = platform::Device::StandIns().app.DataDir();
    if (!engine::Prefs::Open(dataDir)) {
        if (engine::Prefs::FolderInUse()) {
            // Another game plays on this folder: this one neither saves nor logs analytics there.
            const std::string text = "The saved data folder " + dataDir +
                                     " is in use by another game. Close that one first, or play "
                                     "on another folder (--data-dir).";
            std::fprintf(stderr, "makeover: %s\n", text.c_str());
            if (window) {
                // SDL video is the worker's until the window's opening is finished.
                std::string ignored;
                if (_window) _window->Finish(ignored);
                engine::render::SdlWindow::ShowErrorBox("Makeover", text);
            }
            return false;
        }
        engine::Log::Errorf(
            "Saved data folder {} cannot be used; this run's progress and settings are not kept", dataDir);
    }
    platform::SdkConfig sdk;
    sdk.scenarioPath = ScenarioPath();
    sdk.analyticsFile =
        (std::filesystem::path(platform::Device::StandIns().app.DataDir()) / "analytics.jsonl").string();
    sdk.interactive = window;
    platform::Sdk::Configure(sdk);
    platform::DeviceKeys::Bind();
    BindDebugKeys();
    BootGame(_o);
    return true;
}

void AppRunner::BindDebugKeys() {
    if (_keyF1) return;
    _keyF1 = engine::KeyHooks::Bind(engine::Key::F1, "app: FPS display", [this] { _showFps = !_showFps; });
    _keyF4 = engine::KeyHooks::Bind(engine::Key::F4, "app: fast-forward x4", [this] {
        _fastForward = !_fastForward;
        engine::Log::Infof("Fast-forward {}", _fastForward ? "on (x4)" : "off");
    });
    _keyF5 = engine::KeyHooks::Bind(engine::Key::F5, "app: asset names", [] {
        engine::render::SetShowAssetNames(!engine::render::ShowAssetNames());
    });
}

void AppRunner::UnbindDebugKeys() {
    if (_keyF1) engine::KeyHooks::Unbind(_keyF1);
    if (_keyF4) engine::KeyHooks::Unbind(_keyF4);
    if (_keyF5) engine::KeyHooks::Unbind(_keyF5);
    _keyF1 = _keyF4 = _keyF5 = 0;
}

void AppRunner::AppendOverlay(engine::DrawList& list, double realDelta) {
    using namespace engine;
    if (realDelta > 0) _fps = _fps <= 0 ? 1.0 / realDelta : _fps * 0.9 + 0.1 / realDelta;
    if (_showFps) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "FPS %.1f%s", _fps, _fastForward ? "  x4" : "");
        // Drawn straight into this frame's list (the game's own debug labels are in it already).
        DrawItem t;
        t.kind = DrawItem::Kind::Text;
        // Just below the top band (Home, Settings and the progress bar own the top 180 units).
        t.corners = {Vector2{20, 1690}, {20, 1740}, {520, 1740}, {520, 1690}};
        t.label = buf;
        t.fontSize = 36;
        t.align = TextAlign::UpperLeft;
        t.color = {1, 1, 0.4f, 1};
        list.Add(t);
    }
    // Device notices (top) and the game's toasts (bottom), newest nearest the edge.
    platform::DeviceOverlay ov = platform::Device::Overlay();
    auto box = [&](const std::string& text, float y) {
        float w = 900, h = 110;
        Rect r{540 - w / 2, y, w, h};
        DrawItem bg;
        bg.kind = DrawItem::Kind::Quad;
        bg.corners = {
            Vector2{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        bg.color = {0.1f, 0.1f, 0.12f, 0.85f};
        bg.rounded = true;
        list.Add(bg);
        DrawItem t;
        t.kind = DrawItem::Kind::Text;
        t.corners = bg.corners;
        t.label = text;
        t.fontSize = 40;
        t.align = TextAlign::MiddleCenter;
        t.color = Color::white();
        list.Add(t);
    };
    auto label = [&](const std::string& text, Rect r, Color c, TextAlign a) {
        DrawItem t;
        t.kind = DrawItem::Kind::Text;
        t.corners = {
            Vector2{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        t.label = text;
        t.fontSize = 36;
        t.align = a;
        t.color = c;
        list.Add(t);
    };
    if (ov.inBackground) {
        DrawItem dim;
        dim.corners = {Vector2{0, 0}, {0, 1920}, {1080, 1920}, {1080, 0}};
        dim.color = {0, 0, 0, 0.6f};
        list.Add(dim);
        label("In the background (F3 to return)", {0, 900, 1080, 120}, Color::white(),
              TextAlign::MiddleCenter);
    }
    // The device markers sit below the top band too, at the right, clear of the Settings button.
    if (ov.shaking)
        label("((( vibrating )))", {560, 1690, 500, 50}, {1, 0.6f, 0.2f, 1}, TextAlign::UpperRight);
    if (ov.network == platform::NetworkReachability::NotReachable)
        label("offline", {560, 1635, 500, 50}, {1, 0.35f, 0.35f, 1}, TextAlign::UpperRight);
    float y = 220;
    for (auto it = ov.toasts.rbegin(); it != ov.toasts.rend(); ++it, y += 130) box(it->text, y);
    y = 1920 - 140 - 110;
    for (auto it = ov.notices.rbegin(); it != ov.notices.rend(); ++it, y -= 130) box(it->text, y);
}

bool AppRunner::WriteScreenshot() {
    if (_o.screenshot.empty()) return true;
    engine::render::SoftwareRenderer sw(540, 960);
    engine::DrawList list = engine::render::BuildFrameDrawList();
    AppendAdOverlay(list);
    AppendOverlay(list, 0);
    sw.Render(list);
    if (!sw.SavePng(_o.screenshot)) {
        std::fprintf(stderr, "makeover: the screenshot could not be written to '%s'\n",
                     _o.screenshot.c_str());
        return false;
    }
    std::printf("screenshot %s\n", _o.screenshot.c_str());
    return true;
}

int AppRunner::RunHeadless() {
    std::optional<engine::InputScript> script;
    if (!_o.script.empty()) {
        std::string error;
        script = engine::InputScript::Load(_o.script, error);
        if (!script) {
            std::fprintf(stderr, "makeover: --script: %s\n", error.c_str());
            return 1;
        }
    }
    HandleQuitSignals();
    if (!Boot(false)) return 1;
    int frames = _o.frames >= 0 ? _o.frames : AppOptions::kDefaultHeadlessFrames;
    if (script && _o.frames < 0) frames = script->LastFrame() + 1;
    auto& world = engine::World::Get();
    const double step = 1.0 / 60.0;
    auto t0 = Clock::now();
    int ran = 0;
    platform::BackgroundGate background;
    const int firstFrame = engine::Time::frameCount();
    for (; ran < frames && !world.QuitRequested(); ++ran) {
        // Script frames count loop turns: a frame the background holds back still passes.
        if (script) script->QueueDue(firstFrame + ran + 1);
        auto gate = background.Before(step);
        if (gate.runFrame) world.Frame(gate.delta);
    }
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    if (ran > 0 && ms > 0) _fps = ran * 1000.0 / ms;  // what the FPS display shows in the screenshot
    bool shot = WriteScreenshot();
    Shutdown();
    std::printf("frames %d elapsed %.3f ms\n", ran, ms);
    return ExitCode(shot ? 0 : 1);
}

int AppRunner::RunWindow() {
    std::string why;
    engine::render::SdlWindow::Options wo;
    // SDL starts on a worker and the catalogues load meanwhile, in the C locale of this thread:
    // SDL sets the process's locale to the player's while it opens the X input method, and under
    // a decimal-comma locale the parse would read "1.5" as 1.
    _window = engine::render::SdlWindow::Begin(wo, why);
    if (_window) {
        {
            ThreadInCLocale cLocale;
            _cataloguesLoaded = engine::Assets::Load(engine::Assets::ResolveDir(_o.assetsDir));
        }
        if (!_window->WaitForWindow(why)) _window.reset();
    }
    if (!_window) {
        _o.headless = true;
        if (_o.frames < 0 && _o.script.empty()) {
            // The plain command without a display plays the game headless instead.
            std::printf("makeover: %s; playing every level headless (--headless --autoplay)\n", why.c_str());
            _o.autoplay = true;
            return RunAutoplayMode();
        }
        std::printf("makeover: %s; running the headless frame loop\n", why.c_str());
        return RunHeadless();
    }
    // The renderer is being made on the worker (the GL driver loads, its context is made: most of
    // a start in a window); the boot runs meanwhile, using no SDL video.
    if (!Boot(true)) return 1;
    auto& window = _window;
    engine::render::SdlWindow::Callbacks cb;
    cb.onClose = [] { platform::Device::StandIns().lifecycle.OnWindowCloseRequested(); };
    cb.onMinimised = [] { platform::Device::StandIns().lifecycle.OnWindowMinimized(); };
    cb.onRestored = [] { platform::Device::StandIns().lifecycle.OnWindowRestored(); };
    cb.onFocus = [](bool f) { platform::Device::StandIns().lifecycle.OnWindowFocus(f); };
    window->SetCallbacks(cb);

    auto& world = engine::World::Get();
    platform::BackgroundGate background;
    auto last = Clock::now();
    int ran = 0;
    // The first frame is stepped and listed while the renderer may still be being made; the
    // window is finished before it is shown (and has no events before).
    bool finished = false;
    while (!world.QuitRequested() && (_o.frames < 0 || ran < _o.frames)) {
        if (finished && !window->PumpEvents()) {
            if (!world.QuitRequested()) world.Quit();
            break;
        }
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        double stepDt = std::min(dt, 1.0 / 20.0);
        int steps = _fastForward ? 4 : 1;
        for (int i = 0; i < steps && !world.QuitRequested(); ++i) {
            auto gate = background.Before(stepDt);
            if (gate.runFrame) world.Frame(gate.delta);
        }
        ++ran;
        engine::DrawList list = engine::render::BuildFrameDrawList();
        AppendAdOverlay(list);
        AppendOverlay(list, dt);
        if (!finished) {
            if (!window->Finish(why)) {
                // Booted for a window that cannot draw: the run ends, nothing of the saved data
                // lost.
                std::fprintf(stderr, "makeover: %s; the game cannot be shown\n", why.c_str());
                Shutdown();
                _window.reset();
                return 1;
            }
            finished = true;
            engine::Log::Infof("Window {}x{} ({} renderer)", window->width(), window->height(),
                               window->rendererName());
            // The window sounds through SDL_mixer; headless runs keep the silent back end. The
            // device opens on a thread (opening, or failing to, can take a tenth of a second) and
            // is installed after the frame in which it is ready; sounds asked for before then stay
            // silent. It starts once the renderer is made: SDL is started and set up by one
            // thread at a time.
            _audioOpening = std::async(std::launch::async, engine::SdlAudioBackend::OpenDevice);
        }
        window->Present(list);
        // bench_window times a start to this line.
        if (ran == 1) engine::Log::Info("First frame presented");
        InstallAudioWhenOpen(false);
        // The frame cap: the game's target frame rate (Application), 60 by default.
        const int fps = engine::Application::targetFrameRate();
        const double target = 1.0 / (fps > 0 ? fps : 60);
        double spent = std::chrono::duration<double>(Clock::now() - now).count();
        if (spent < target) std::this_thread::sleep_for(std::chrono::duration<double>(target - spent));
    }
    bool shot = WriteScreenshot();
    Shutdown();
    _window.reset();  // after the audio device
    return shot ? 0 : 1;
}

void AppRunner::InstallAudioWhenOpen(bool wait) {
    if (!_audioOpening.valid()) return;
    if (!wait && _audioOpening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    if (auto sdl = _audioOpening.get()) {
        sdl->StartTones();
        engine::Audio::SetBackend(std::move(sdl));
        engine::Log::Infof("Audio: {} back end", engine::Audio::Backend().Name());
    }
}

void AppRunner::Shutdown() {
    // A device still opening is waited for, so it closes before SDL does.
    InstallAudioWhenOpen(true);
    auto& world = engine::World::Get();
    if (!world.QuitRequested()) world.Quit();
    // Quit saved every record and flushed; closing writes anything still pending.
    // A read-only store said at open that nothing would be saved.
    const bool readOnly = engine::Prefs::Store().IsReadOnly();
    if (engine::Prefs::IsOpen() && !engine::Prefs::Close() && !readOnly)
        engine::Log::Error("Saved data could not be written at exit");
    // The audio device closes before SDL does.
    engine::Audio::SetBackend(nullptr);
}

std::string AppRunner::ScenarioPath() const {
    if (!_o.adsScenario.empty()) return _o.adsScenario;
    std::string dir = _o.assetsDir.empty() ? engine::Assets::ResolveDir() : _o.assetsDir;
    return dir + "/ad-scenario.json";
}

int AppRunner::RunValidate() {
    std::string dir = _o.assetsDir.empty() ? engine::Assets::ResolveDir() : _o.assetsDir;
    int faults = engine::RunValidator(dir, std::cout);
    // Every picture file the catalogue names must draw (the loader checked that it exists).
    {
        const int pictures = engine::render::CheckPictureFiles(std::cout);
        if (pictures > 0) std::cout << "pictures: " << pictures << " fault(s)\n";
        faults += pictures;
    }
    // The ad scenario the stand-ins follow is content too.
    std::vector<std::string> scenario;
    platform::AdScenario::Load(ScenarioPath(), scenario);
    for (const auto& e : scenario) std::cout << e << "\n";
    faults += static_cast<int>(scenario.size());
    // So is the level list: its entries name sprites and templates, and a key listed twice would
    // give one level two places.
    {
        engine::LogCapture log;
        auto levels = std::dynamic_pointer_cast<LevelConfigCollection>(
            ConfigAssetLoader::LoadCollection("LevelConfigCollection"));
        // A level whose template builds but that the level-sorting table in use gives no tile is
        // never shown nor played.
        if (levels) {
            const LevelSortingServerData table = SortingTableOfTheScenes();
            for (const std::string& level : ServerConfigsManager::LevelsWithoutTile(*levels, table))
                engine::Log::Errorf(
                    "level list: {} has a level template but no lobby tile (no turned-on entry "
                    "in the level-sorting table)",
                    level);
        }
        std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
        for (const std::string& e : errors) std::cout << e << "\n";
        if (!errors.empty()) std::cout << "level list: " << errors.size() << " fault(s)\n";
        faults += static_cast<int>(errors.size());
    }
    return faults == 0 ? 0 : 1;
}

int AppRunner::RunDumpTemplate() {
    if (!_o.assetsDir.empty() && !engine::Assets::Load(_o.assetsDir)) {
        std::fprintf(stderr, "makeover: the assets folder '%s' cannot be read\n", _o.assetsDir.c_str());
        return 1;
    }
    return engine::DumpTemplate(_o.dumpTemplate, std::cout) == 0 ? 0 : 1;
}

}  // namespace app
