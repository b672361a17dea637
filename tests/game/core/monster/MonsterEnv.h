#pragma once
// Monster levels on the real scenes: the game boots to the lobby, a monster level template takes
// over the template name of a configured level (whose config gets a final picture and one tool
// picture per slot), and GameManager.PlayLevel plays it as a lobby tile would.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/data/Templates.h"
#include "engine/time/Time.h"
#include "game/core/monster/LevelController.h"
#include "game/shell/config/ConfigManager.h"
#include "game/shell/config/LevelConfig.h"
#include "game/shell/config/LevelConfigCollection.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/UIScreenIngame.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/UIManager.h"
#include "tests/support/AdDebugSwitch.h"
#include "tests/support/GameHarness.h"
#include "tests/support/SourceTree.h"

namespace monstertest {

// A step that does nothing of its own: it records its base operations with the game time, and
// the test finishes it.
class RecordingStep : public GrellTransformStepController {
    ENGINE_COMPONENT(RecordingStep, "MonsterFixture.RecordingStep")
public:
    struct Record {
        std::string what;
        int step;
        double time;
    };
    static inline std::vector<Record> records;

    void Begin() override {
        GrellTransformStepController::Begin();
        records.push_back({"begin", StepIndex, engine::Time::time()});
    }
    void Skip() override {
        records.push_back({"skip", StepIndex, engine::Time::time()});
        GrellTransformStepController::Skip();
    }
    void Finish() override {
        records.push_back({"finish", StepIndex, engine::Time::time()});
        GrellTransformStepController::Finish();
    }
    static int Count(const std::string& what, int step) {
        int c = 0;
        for (auto& r : records)
            if (r.what == what && r.step == step) ++c;
        return c;
    }
    static double TimeOf(const std::string& what, int step) {
        for (auto& r : records)
            if (r.what == what && r.step == step) return r.time;
        return -1;
    }
};

struct StepSpec {
    const char* type = "None";  // StepType by name
    int toolSlot = 0;
    bool progress = false;
    bool fx = true;
    bool success = false;  // IsSuccess preset (a linked step settled it)
};

// A monster level of recording steps (StepIndex = list position; the last is final).
inline std::string RecordingLevel(const std::vector<StepSpec>& specs) {
    std::string steps, refs;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        if (i) steps += ",", refs += ",";
        const StepSpec& s = specs[i];
        steps += R"({ "name": "Step)" + std::to_string(i) +
                 R"(", "components": [ { "type": "MonsterFixture.RecordingStep", "StepType": ")" + s.type +
                 R"(", "StepIndex": )" + std::to_string(i) + R"(, "ToolSlot": )" +
                 std::to_string(s.toolSlot) + R"(, "IsFinalStep": )" +
                 (i + 1 == specs.size() ? "true" : "false") + R"(, "IsHaveProgress": )" +
                 (s.progress ? "true" : "false") + R"(, "IsPlaySuccessFx": )" + (s.fx ? "true" : "false") +
                 R"(, "IsSuccess": )" + (s.success ? "true" : "false") + " } ] }";
        refs += "\"@/Steps/Step" + std::to_string(i) + "\"";
    }
    return R"({ "name": "RecordingMonsterLevel",
      "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [0, 0] },
      "components": [ { "type": "GrellTransform.LevelController", "_monsterSpine": "@/Monster", "_steps": [)" +
           refs + R"(] } ],
      "children": [
        { "name": "Monster", "rect": { "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pos": [0, -150], "size": [600, 900] },
          "components": [ { "type": "Spine.Unity.SkeletonGraphic", "skeletonDataAsset": "monster/fixture",
                            "startingAnimation": "idle", "startingLoop": true } ] },
        { "name": "Steps", "children": [ )" +
           steps + R"( ] } ] })";
}

// The text of a file of tests/fixtures/monster.
inline std::string FixtureText(const std::string& file) {
    return support::ReadFixture("monster/" + file);
}

// The fixture monster's skeleton, as "monster/fixture": every animation and skin the timed steps
// name.
inline void RegisterMonsterSkeleton() {
    engine::Assets::EnsureLoaded();
    std::vector<engine::AssetFault> faults;
    engine::SkeletonData data =
        engine::Assets::ParseSkeleton("monster/fixture", "monster.json", FixtureText("monster.json"), faults);
    for (const auto& f : faults) ADD_FAILURE() << f.ToString();
    engine::Assets::AddSkeleton(std::move(data));
}

class MonsterEnv : public ::testing::Test {
protected:
    static constexpr LevelKey kKey = LevelKey::Orange;
    static constexpr const char* kTemplate = "levels/Orange";
    // The showcase: the tool bar's slide and slot punches (0.5 + 5 x 0.6 s), then Play; step 0
    // starts one frame later.
    static constexpr double kShowcase = 3.5;

    void SetUp() override {
        harness = std::make_unique<support::GameHarness>();
        RecordingStep::records.clear();
        RegisterMonsterSkeleton();
    }
    void TearDown() override {
        harness.reset();
        engine::Templates::ClearRegistered();
        RecordingStep::records.clear();
    }

    // Boots to the lobby with `templateText` as the level's template; false when the lobby did not
    // show in time.
    bool BootToLobby(const std::string& templateText) {
        engine::Templates::Register(kTemplate, templateText, "monster test level");
        // The level flow as the shell specifies it: every ad request finishes at once.
        support::UseAdDebugSwitch();
        bool ok = harness->BootToLobby(1200);
        if (ok) PrepareConfig();
        return ok;
    }
    // The level's config: a final picture, and slot i shows a picture offered for step i.
    void PrepareConfig() {
        LevelConfig* config =
            ConfigManager::Instance()->GetConfigCollection<LevelConfigCollection>()->GetConfig(kKey);
        ASSERT_NE(config, nullptr);
        config->Final = "ui/panel";
        config->ToolSprites.clear();
        for (int i = 0; i < 5; ++i) {
            ToolSprite t;
            t.ToolIndex = i;
            t.Sprite = "ui/button";
            t.StepIndex = i;
            config->ToolSprites.push_back(t);
        }
    }
    GrellTransform::LevelController* Play() {
        GameManager::Instance()->PlayLevel(kKey);
        auto* level =
            dynamic_cast<GrellTransform::LevelController*>(GameManager::Instance()->CurrentLevelController());
        levelRef = level;
        playTime = Now();
        return level;
    }
    // Boots, plays and steps through the showcase until step 0 has started.
    GrellTransform::LevelController* Start(const std::string& templateText) {
        if (!BootToLobby(templateText)) {
            ADD_FAILURE() << "the lobby did not show";
            return nullptr;
        }
        GrellTransform::LevelController* level = Play();
        if (!level) {
            ADD_FAILURE() << "no monster level";
            return nullptr;
        }
        harness->StepSeconds(kShowcase + 0.05);
        return level;
    }
    template <class T>
    T* Step(int i) {
        engine::Node* n = levelRef ? levelRef->GetNode().Find("Steps/Step" + std::to_string(i)) : nullptr;
        return n ? n->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* Screen() {
        return UIManager::Instance()->GetScreen<T>();
    }
    void LeaveToLobby() {
        GameManager* gm = GameManager::Instance();
        engine::StartTask(gm, gm->GoLobby());
    }
    double Now() const { return engine::Time::time(); }

    std::unique_ptr<support::GameHarness> harness;
    engine::Ref<GrellTransform::LevelController> levelRef;
    double playTime = 0;
};

}  // namespace monstertest
