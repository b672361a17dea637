#pragma once
// Shared set-up for the shell tests: a clean world, an in-memory (or temp-folder) preferences
// store, and builders for the managers a test needs, wired the way the scenes wire them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/shell/config/ConfigManager.h"
#include "game/shell/config/LevelConfigCollection.h"
#include "game/shell/data/DataManager.h"
#include "game/shell/data/DataUser.h"

namespace shelltest {

inline void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::World::Get().Frame(1.0 / 60.0);
}

// A collection of configs with the given keys, in that order.
inline std::shared_ptr<LevelConfigCollection> MakeCollection(const std::vector<LevelKey>& keys,
                                                             const std::string& prefab = "") {
    std::vector<std::shared_ptr<LevelConfig>> configs;
    for (LevelKey k : keys) {
        auto c = std::make_shared<LevelConfig>();
        c->LevelKey = k;
        c->Prefab = prefab;
        configs.push_back(std::move(c));
    }
    return std::make_shared<LevelConfigCollection>(std::move(configs));
}

inline std::shared_ptr<LevelConfigCollection> MakeCollectionOfSize(int n) {
    std::vector<LevelKey> keys;
    for (int i = 0; i < n; ++i) keys.push_back(static_cast<LevelKey>(10 + i));
    return MakeCollection(keys);
}

class ShellTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Log::SetConsole(false);
        scene = engine::World::Get().CreateScene("Test");
    }
    void TearDown() override {
        engine::World::Get().Reset();
        if (!prefsDir.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(prefsDir, ec);
        }
    }

    // Backs the preferences store with a fresh temp folder (survives a simulated restart).
    void UseDiskPrefs() {
        prefsDir = std::filesystem::temp_directory_path() /
                   ("shelltest-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(prefsDir);
        std::filesystem::create_directories(prefsDir);
        ASSERT_TRUE(engine::Prefs::Open(prefsDir));
    }
    // The app is killed and started again: nothing unsaved survives, the world starts empty.
    void Restart() {
        engine::World::Get().Reset();
        if (!prefsDir.empty()) {
            ASSERT_TRUE(engine::Prefs::Open(prefsDir));
        }
        scene = engine::World::Get().CreateScene("Test");
    }

    ConfigManager* AddConfigManager(std::shared_ptr<LevelConfigCollection> collection) {
        auto* cm = scene->CreateRoot("ConfigManager")->AddComponent<ConfigManager>();
        if (collection) cm->ConfigCollections.push_back(std::move(collection));
        return cm;
    }
    // DataManager with a DataUser registered; the records come up as the object wakes.
    DataManager* AddDataManager() {
        auto node = engine::Node::Create("DataManager");
        auto* user = node->CreateChild("DataUser")->AddComponent<DataUser>();
        auto* dm = node->AddComponent<DataManager>();
        dm->gameDatasList.push_back(user);
        scene->Add(std::move(node));
        return dm;
    }
    DataUser* User() { return DataManager::Instance()->GetData<DataUser>(); }

    engine::Scene* scene = nullptr;
    std::filesystem::path prefsDir;
};

}  // namespace shelltest
