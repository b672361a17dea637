#pragma once
// GameManager: starts the game and moves the player between the lobby, a level and the finish
// screen. It lives in the scene "Loading" and survives scene loads.
//
// Start-up (scaled game time): one frame after it starts it initialises the audio and vibration
// managers, takes the LevelConfigCollection, shows the start screen with RunLoading(8), loads the
// scene "Game" with its activation held ("NO SCENE FOUND!" and a stop on the start screen when it
// cannot), waits a fixed 10 s, then asks for the boot ad. Its continuation clears
// AppOpenAdManager's isStart, lets "Game" activate (it swaps in at the next frame), shows the
// banner and starts GoLobby, whose one-frame wait makes the lobby show once "Game" has started.
//
// PlayLevel destroys the current level (DestroyCurrentLevel: music back, every "GAMEPLAY" tween
// and delayed call killed without completing, the level's screens hidden, the level object
// destroyed), hides the lobby and instantiates the level's template under the gameplay canvas.
//
// Where the objects live (scenes in assets/scenes/):
//   "Init":    Init (loads "Loading").
//   "Loading": the start screen (UIScreenInitialize, destroyed with the scene) and the root object
//              "Managers", kept across scene loads as one subtree (GameManager, AudioManager,
//              Master and the ad managers mark it kept when they wake): ConfigManager (with the
//              LevelConfigCollection), DataManager with DataUser, AudioManager, VibrationManager,
//              Master, RemoteConfigControl, AdsManager, AppOpenAdManager, GoogleMobileAdsManager,
//              AnalyticsManager, NativeListener, MRECCollapManager, GameManager. "Game" uses these
//              same instances. "Managers" is the scene's last root object, so moving it to the kept
//              set while the scene wakes skips no sibling.
//   "Game":    ServerConfigsManager (before UIManager: the lobby reads the table when the registry
//              starts), GameplayCanvas, the UI canvas with the lobby (tile templates
//              lobby/UILevelItem and lobby/ItemNativeAds), the other screens and the popups,
//              UIManager, and the native-ad followers (NativeAdsLobbyScreen, CanvasFollowNative).
// The loader guarantee the lobby relies on: a scene whose activation is allowed in frame N swaps
// in and starts in frame N+1, so GoLobby's one-frame wait resumes after the registry started.

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/framework/singletons/MonoSingleton.h"
#include "game/shell/config/LevelKey.h"
#include "game/shell/flow/BaseLevelController.h"
#include "game/shell/screens/UIScreenInitialize.h"

class LevelConfigCollection;

class GameManager : public MonoSingleton<GameManager> {
    ENGINE_COMPONENT(GameManager, "GameManager")
public:
    static constexpr const char* GAMEPLAY = "GAMEPLAY";

    engine::Ref<UIScreenInitialize> _initScreen;

    void Fields(engine::FieldVisitor& v) override { v.Field("_initScreen", _initScreen); }

    // Marks the object to survive scene loads (replaces the single-instance registration: the
    // instance is registered when Instance() is first read).
    void Awake() override;
    void Start() override;

    ::LevelKey CurrentLevel() const { return _currentLevelKey; }
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    BaseLevelController* CurrentLevelController() const { return _currentLevelController.Get(); }

    // Plays a level. A key without a config, or a config whose template cannot be built, is logged
    // and the player stays where they are.
    void PlayLevel(::LevelKey level);
    // The config after the current one (after the last: the first).
    void PlayNextLevel();
    void RestartGameplay() { PlayLevel(_currentLevelKey); }
    // Started and not awaited: engine::StartTask(gm, gm->GoLobby()).
    engine::Task GoLobby();
    void DestroyCurrentLevel();

private:
    engine::Task StartUp();
    void OnBootAdDone(std::shared_ptr<engine::SceneLoadOperation> op);

    ::LevelKey _currentLevelKey = ::LevelKey::None;
    int _currentLevelIndex = 0;
    engine::Ref<BaseLevelController> _currentLevelController;
    std::uint64_t _svgMark = 0;  // the picture cache when the current level started
    LevelConfigCollection* _levelConfigCollection = nullptr;  // a shared asset, for the whole run
};
