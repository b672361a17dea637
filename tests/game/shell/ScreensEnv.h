#pragma once
// Shared set-up of the screen tests.
//
//  - ScreensTest: a harness (clean world, captured logs) and small helpers.
//  - BootedGame: the real game booted headless from "Init" to the lobby, with the managers of
//    "Loading" kept across loads and the screens and popups of "Game" registered in UIManager.
//    A test level ("levels/Orange", a bare level controller with a character) can be played.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/data/Templates.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "game/services/ads/AdProgressLog.h"
#include "game/shell/config/ConfigManager.h"
#include "game/shell/config/LevelConfigCollection.h"
#include "game/shell/data/DataManager.h"
#include "game/shell/data/DataUser.h"
#include "game/shell/flow/BaseLevelController.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/UIManager.h"
#include "platform/device/Device.h"
#include "tests/support/AdDebugSwitch.h"
#include "tests/support/GameHarness.h"

namespace screenstest {

// The level of the screen tests: a bare controller that remembers its start.
class TestLevel : public BaseLevelController {
    ENGINE_COMPONENT(TestLevel, "ScreensTest.TestLevel")
public:
    void StartLevel(LevelConfig* config) override {
        BaseLevelController::StartLevel(config);
        ++starts;
    }
    static inline int starts = 0;
};
// Registered once per test program, whichever of its sources include this header.
inline ::engine::ComponentRegistrar<TestLevel> testLevelRegistrar;

inline const char* kTestLevelJson = R"({ "name": "TestLevel",
  "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
  "components": [ { "type": "ScreensTest.TestLevel" } ],
  "children": [ { "name": "Character", "rect": { "size": [800, 1100] },
                  "components": [ { "type": "Image", "sprite": "ui/panel" } ] } ] })";

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override { h = std::make_unique<support::GameHarness>(); }
    void TearDown() override {
        engine::Templates::ClearRegistered();
        h.reset();
        if (!prefsDir.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(prefsDir, ec);
        }
    }

    void Step(int frames = 1) { h->Step(frames); }
    void StepSeconds(double s) { h->StepSeconds(s); }
    void StepRealSeconds(double s) { h->StepRealSeconds(s); }

    // Backs the preferences with a fresh folder that survives a restart of the app.
    void UseDiskPrefs() {
        prefsDir = std::filesystem::temp_directory_path() /
                   ("screenstest-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(prefsDir);
        std::filesystem::create_directories(prefsDir);
        ASSERT_TRUE(engine::Prefs::Open(prefsDir));
    }
    // The app is killed and started again: the world starts from nothing, the saved folder stays.
    void Restart() {
        h.reset();
        h = std::make_unique<support::GameHarness>();
        if (!prefsDir.empty()) {
            ASSERT_TRUE(engine::Prefs::Open(prefsDir));
        }
    }

    std::unique_ptr<support::GameHarness> h;
    std::filesystem::path prefsDir;
};

class BootedGame : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        TestLevel::starts = 0;
        RegisterLevels();
    }
    // Every error line of the run must be one the game writes on purpose, or one the test said it
    // provokes.
    void TearDown() override {
        if (h) {
            for (const auto& e : h->Logs().Texts(engine::LogLevel::Error))
                if (!Expected(e)) ADD_FAILURE() << "unexpected error: " << e;
        }
        ScreensTest::TearDown();
    }
    void AllowError(std::string fragment) { _allowed.push_back(std::move(fragment)); }
    // Every configured level plays the test level (registered templates take precedence over the
    // level files), so the whole configured list is playable and nothing of real level content runs.
    void RegisterLevels() {
        engine::Assets::EnsureLoaded();
        std::ifstream in(std::filesystem::path(engine::Assets::Dir()) / "config" /
                         "LevelConfigCollection.json");
        std::stringstream ss;
        ss << in.rdbuf();
        const auto json = nlohmann::json::parse(ss.str(), nullptr, false);
        ASSERT_TRUE(json.is_object()) << "the level configuration parses";
        for (const auto& entry : json["_levelConfigs"])
            if (entry.contains("Prefab") && entry["Prefab"].is_string())
                engine::Templates::Register(entry["Prefab"].get<std::string>(), kTestLevelJson,
                                            "TestLevel (screens)");
    }
    static LevelConfigCollection* Levels() {
        return ConfigManager::Instance()->GetConfigCollection<LevelConfigCollection>();
    }
    static LevelKey NextAfter(LevelKey key) {
        LevelConfigCollection* c = Levels();
        return c->GetNextLevel(c->IndexOf(c->GetConfig(key)))->LevelKey;
    }
    void Restart() {
        ScreensTest::Restart();
        RegisterLevels();
    }

    // Boots from "Init" until the lobby shows. False when it did not within the frames.
    bool Boot(int maxFrames = 900) {
        support::UseAdDebugSwitch();
        return h->BootToLobby(maxFrames);
    }

    static UIManager* UI() { return UIManager::HasInstance() ? UIManager::Instance() : nullptr; }
    static bool LobbyShowing() { return support::GameHarness::LobbyShowing(); }
    template <class T>
    T* Screen() {
        T* s = UI() ? UI()->GetScreen<T>() : nullptr;
        EXPECT_NE(s, nullptr) << T::kTypeName << " is not registered";
        return s;
    }
    template <class T>
    T* Popup() {
        T* p = UI() ? UI()->GetPopup<T>() : nullptr;
        EXPECT_NE(p, nullptr) << T::kTypeName << " is not registered";
        return p;
    }
    static DataUser* User() { return DataManager::Instance()->GetData<DataUser>(); }
    static GameManager* GM() { return GameManager::Instance(); }

    // Plays the test level from the lobby.
    void PlayTestLevel(LevelKey key = LevelKey::Orange) {
        GM()->PlayLevel(key);
        ASSERT_NE(GM()->CurrentLevelController(), nullptr);
    }

    bool Expected(const std::string& e) const {
        // The game's own error-level lines.
        static const char* game[] = {
            "DataUser has Update!!", "=============== ShowBanner", "================== HideMRECs",
            "====ev: ", "Splash Interstitial ad is not ready yet.", "===date: ",
            // the ad layers' progress lines
            "=====", "InitializeMRecAds", "Show AdInter Success:", "Show Audio Delay",
            "Interstitial ad is not ready yet.", "Rewarded ad is not ready yet."};
        for (const char* g : game)
            if (e.rfind(g, 0) == 0) return true;
        if (IsAdProgressLine(e)) return true;
        for (const auto& a : _allowed)
            if (e.find(a) != std::string::npos) return true;
        return false;
    }

    static const std::vector<platform::VibrationRecord>& Vibrations() {
        return platform::Device::StandIns().vibration.Records();
    }
    // Clip names of the pooled and music plays recorded since the last Clear.
    static std::vector<std::string> PlayedClips() {
        std::vector<std::string> out;
        for (const auto& c : engine::AudioRecorder::Calls(engine::AudioCallKind::Play)) out.push_back(c.clip);
        return out;
    }
    static int PlayCount(const std::string& clip) {
        int n = 0;
        for (const auto& c : engine::AudioRecorder::Calls(engine::AudioCallKind::Play)) n += c.clip == clip;
        return n;
    }

private:
    std::vector<std::string> _allowed;
};

}  // namespace screenstest
