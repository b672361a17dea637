/*
 * Runs the game's flow as a chain: Start launches StartUp, which loads the next scene behind the
 * start screen and hands over to OnBootAdDone, which in turn starts GoLobby. PlayLevel and GoLobby
 * both clear the old level through DestroyCurrentLevel before they show anything new. The running
 * level is remembered by key, index and controller: RestartGameplay replays the key, and
 * PlayNextLevel counts on from the index.
 */
#include "game/shell/flow/GameManager.h"

#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/data/Templates.h"
#include "engine/render/ImageCache.h"
#include "engine/tween/Tween.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/services/ads/boot/AppOpenAdManager.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/audio/VibrationManager.h"
#include "game/shell/config/ConfigManager.h"
#include "game/shell/config/LevelConfigCollection.h"
#include "game/shell/flow/GameplayCanvas.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/UIManager.h"

ENGINE_REGISTER_COMPONENT(GameManager)

void GameManager::Awake() {
    engine::World::Get().DontDestroyOnLoad(NodePtr());
}

void GameManager::Start() {
    engine::StartTask(this, StartUp());
}

engine::Task GameManager::StartUp() {
    co_await engine::NextFrame(this);
    if (AudioManager* audio = AudioManager::Instance()) audio->OnInit();
    if (VibrationManager* vibration = VibrationManager::Instance()) vibration->OnInit();
    if (ConfigManager* cm = ConfigManager::Instance())
        _levelConfigCollection = cm->GetConfigCollection<LevelConfigCollection>();
    if (!_levelConfigCollection) engine::Log::Error("GameManager: no LevelConfigCollection configured");

    if (UIScreenInitialize* screen = _initScreen.Get()) {
        screen->OnShow();
        screen->RunLoading(8);
    } else {
        engine::Log::Error("GameManager: no start screen");
    }

    std::shared_ptr<engine::SceneLoadOperation> op = engine::World::Get().LoadSceneAsync("Game");
    if (!op) {
        engine::Log::Error("NO SCENE FOUND!");
        co_return;
    }
    // The scene must not swap in while the start screen is still in use. OnBootAdDone releases the
    // hold, and both paths below lead there, with or without the ad manager.
    op->allowSceneActivation = false;
    co_await FrameWaitHelpers::Wait(this, 10);

    AppOpenAdManager* boot = AppOpenAdManager::instance.Get();
    if (!boot) {
        engine::Log::Error("GameManager: no AppOpenAdManager; start-up goes on without the boot ad");
        OnBootAdDone(op);
        co_return;
    }
    // The callback may run after this object is gone, so it holds a Ref and checks it instead of
    // using a raw pointer. Capturing op by value shares its ownership and keeps the load operation
    // alive until then.
    engine::Ref<GameManager> self(this);
    boot->ShowAdIfAvailable([self, op] {
        if (GameManager* gm = self.Get()) gm->OnBootAdDone(op);
    });
}

void GameManager::OnBootAdDone(std::shared_ptr<engine::SceneLoadOperation> op) {
    if (AppOpenAdManager* boot = AppOpenAdManager::instance.Get()) boot->isStart = false;
    op->allowSceneActivation = true;
    if (AdsManager* ads = AdsManager::instance.Get()) ads->ShowBanner();
    engine::StartTask(this, GoLobby());
}

engine::Task GameManager::GoLobby() {
    DestroyCurrentLevel();
    // Only the key is cleared. The index keeps its value, so PlayNextLevel called from the lobby
    // still counts from the last level played.
    _currentLevelKey = ::LevelKey::None;
    co_await engine::NextFrame(this);
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->ShowScreen<UIScreenLevelSelection>())
        engine::Log::Error(
            "GameManager: screen UIScreenLevelSelection is not registered; the lobby cannot show");
}

void GameManager::DestroyCurrentLevel() {
    // Music and tweens are handled ahead of the null check, so this happens even when no level is
    // alive, as on the first way to the lobby.
    if (AudioManager* audio = AudioManager::Instance()) audio->UnPauseMusic();
    engine::Tween::Kill(GAMEPLAY);
    BaseLevelController* level = _currentLevelController.Get();
    if (!level) return;
    if (UIManager* ui = UIManager::Instance()) {
        // The level's screens, by their registered names, in this order; each hide runs whether or
        // not the screen shows.
        for (const char* name : {"UIScreenIngame", "UIScreenProgress", "UIScreenTools", "UIScreenAdsTool",
                                 "FinishScreen", "StepCompleteFx"})
            ui->HideScreen(name);
        // The finished character the finish screen adopted goes with its level.
        if (FinishScreen* finish = ui->GetScreen<FinishScreen>()) finish->DropCharacters();
    }
    engine::Destroy(level->NodePtr());
    // With the reference cleared, CurrentLevelController returns null and a second call stops at
    // the check above.
    _currentLevelController.Reset();
    // The pictures only the level showed are rasterised again if it is played again.
    engine::render::ImageCache::DropSvgsMadeSince(_svgMark);
}

void GameManager::PlayLevel(::LevelKey level) {
    LevelConfig* config = _levelConfigCollection ? _levelConfigCollection->GetConfig(level) : nullptr;
    if (!config) {
        engine::Log::Error("GameManager.PlayLevel: no level config for " + ToString(level));
        return;
    }
    const engine::Template* tpl = engine::Templates::Find(config->Prefab.name);
    if (!tpl || !tpl->Ok()) {
        engine::Log::Error("GameManager.PlayLevel: level template \"" + config->Prefab.name + "\" of " +
                           ToString(level) + " cannot be built");
        return;
    }

    // Whatever can be checked without touching the running level has been checked above, because
    // from here on that level is gone.
    DestroyCurrentLevel();
    if (UIManager* ui = UIManager::Instance()) ui->HideScreen<UIScreenLevelSelection>();
    _currentLevelKey = level;
    // The index is the config's position in the collection, and PlayNextLevel starts its search
    // from it.
    _currentLevelIndex = _levelConfigCollection->IndexOf(config);

    GameplayCanvas* canvas = GameplayCanvas::Instance();
    // The mark has to be taken before the template is built, or pictures made while it is
    // instantiated would fall outside the range that DestroyCurrentLevel drops. It also has to
    // come after that call, which still needs the previous level's mark.
    _svgMark = engine::render::ImageCache::SvgMark();
    engine::Node* root = engine::Templates::Instantiate(*tpl, canvas ? canvas->NodePtr() : nullptr);
    // The controller is looked up on the template's root node, so a level template must carry it
    // there.
    BaseLevelController* controller = root ? root->GetComponent<BaseLevelController>() : nullptr;
    if (!controller) {
        engine::Log::Error("GameManager.PlayLevel: level template \"" + config->Prefab.name +
                           "\" has no level controller at its root");
        if (root) engine::Destroy(root);
        return;
    }
    // Stored before StartLevel, so code that runs inside StartLevel can already reach the level
    // through CurrentLevelController.
    _currentLevelController = controller;
    controller->StartLevel(config);
}

void GameManager::PlayNextLevel() {
    // Levels without content yet hold their places in the list but are stepped over.
    LevelConfig* next =
        _levelConfigCollection ? _levelConfigCollection->GetNextPlayableLevel(_currentLevelIndex) : nullptr;
    if (!next) {
        engine::Log::Error("GameManager.PlayNextLevel: no playable level configured");
        return;
    }
    // PlayLevel stores the new index, which makes repeated calls move on. From index 2, with level
    // 3 still lacking content and level 4 playable, level 4 starts and the next call counts from
    // 4.
    PlayLevel(next->LevelKey);
}
