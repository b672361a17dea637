#pragma once
// The lobby on the real "Game" scene, with the managers it reads living in the kept-across-loads
// scene (as they do after start-up) and a level-sorting table of the test's choosing.

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Templates.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/services/ads/mrec/MRECCollapManager.h"
#include "game/services/ads/native/NativeListener.h"
#include "game/services/remote/RemoteConfigControl.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/config/ServerConfigsManager.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/UIManager.h"
#include "tests/game/shell/ShellTestEnv.h"

namespace shelltest {

inline std::string ReadAsset(const std::string& relative) {
    engine::Assets::EnsureLoaded();
    std::ifstream in(engine::Assets::Dir() + "/" + relative);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class LobbyTest : public ShellTest {
public:
    void TearDown() override {
        engine::Templates::ClearRegistered();
        ShellTest::TearDown();
    }

    // Managers in the kept scene: configuration, saved data, audio, remote values, ads (debug).
    void AddKeptManagers(std::shared_ptr<LevelConfigCollection> collection, int nativeAdsOnOff = 1) {
        engine::Scene& keep = engine::World::Get().Persistent();
        auto* cm = keep.CreateRoot("ConfigManager")->AddComponent<ConfigManager>();
        cm->ConfigCollections.push_back(std::move(collection));
        auto node = engine::Node::Create("DataManager");
        auto* user = node->CreateChild("DataUser")->AddComponent<DataUser>();
        auto* dm = node->AddComponent<DataManager>();
        dm->gameDatasList.push_back(user);
        keep.Add(std::move(node));
        engine::Node* audioNode = keep.CreateRoot("AudioManager");
        auto* audio = audioNode->AddComponent<AudioManager>();
        audio->musicSource = audioNode->AddComponent<engine::AudioSource>();
        audio->OnInit();
        keep.CreateRoot("RemoteConfigControl")->AddComponent<RemoteConfigControl>()->native_ads_on_off =
            nativeAdsOnOff;
        keep.CreateRoot("AdsManager")->AddComponent<AdsManager>()->isDebug = true;
        keep.CreateRoot("NativeListener")->AddComponent<NativeListener>();
        keep.CreateRoot("MRECCollapManager")->AddComponent<MRECCollapManager>();
    }

    // Loads "Game" with the given sorting table (empty: the built-in one) and steps until the
    // screen registry has started. Returns the lobby.
    UIScreenLevelSelection* LoadLobby(const std::string& sortingTable = "", bool debugSwitch = true) {
        nlohmann::json scene = nlohmann::json::parse(ReadAsset("scenes/Game.json"));
        for (auto& root : scene["children"]) {
            if (root["name"] != "ServerConfigsManager") continue;
            auto& comp = root["components"][0];
            comp["_isDebug"] = debugSwitch;
            comp["_sortingConfigString"] = sortingTable;
        }
        engine::Templates::RegisterScene("Game", scene.dump(), "Game (test)");
        auto op = engine::World::Get().LoadSceneAsync("Game");
        EXPECT_TRUE(op);
        Step(2);
        UIScreenLevelSelection* lobby = UIManager::Instance()->GetScreen<UIScreenLevelSelection>();
        EXPECT_NE(lobby, nullptr);
        return lobby;
    }

    // The keys of the container's children in sibling order ("M" mystery, "N" native tile).
    std::vector<std::string> ChildOrder(UIScreenLevelSelection* lobby) {
        std::vector<std::string> out;
        for (auto& ch : lobby->_itemContainer->Children()) {
            if (auto* item = ch->GetComponent<UILevelItem>())
                out.push_back(ToString(item->LevelKey()));
            else if (ch->GetComponent<UIItemMysteryMonster>())
                out.push_back("M");
            else if (ch->GetComponent<Hexlo::ItemNativeAds>())
                out.push_back("N");
            else
                out.push_back("?");
        }
        return out;
    }
};

}  // namespace shelltest
