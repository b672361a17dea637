#pragma once
// Character levels on the real scenes: the game boots from "Init" to the lobby (the "Game" scene
// with its screens, the managers kept across loads), then a test level template is played through
// GameManager.PlayLevel under the key of a configured level, as a lobby tile would. Gestures go
// through the harness, so taps pass the real event system, buttons and screens.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/data/Templates.h"
#include "engine/time/Time.h"
#include "game/core/steps/LevelController.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/StepCompleteFx.h"
#include "game/shell/screens/UIItemTool.h"
#include "game/shell/screens/UIScreenIngame.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/UIManager.h"
#include "tests/game/core/CoreScene.h"
#include "tests/support/AdDebugSwitch.h"
#include "tests/support/GameHarness.h"

namespace coretest {

class LevelEnv : public ::testing::Test {
protected:
    // The configured level whose template name the test level takes over.
    static constexpr LevelKey kKey = LevelKey::Orange;
    static constexpr const char* kTemplate = "levels/Orange";

    void SetUp() override {
        harness = std::make_unique<support::GameHarness>();
        RegisterFixtureSkeleton("core/character", "character.json");
    }
    void TearDown() override {
        harness.reset();
        engine::Templates::ClearRegistered();
    }

    // Boots to the lobby with `templateText` as the template of kKey's level (the configuration
    // lists only levels whose templates exist); false when the lobby did not show in time.
    bool BootToLobby(const std::string& templateText) {
        engine::Templates::Register(kTemplate, templateText, "core test level");
        support::UseAdDebugSwitch();
        return harness->BootToLobby(1200);
    }
    // Plays the level of kKey as a lobby tile would. Returns its controller.
    MorviTransform::LevelController* Play() {
        GameManager::Instance()->PlayLevel(kKey);
        return dynamic_cast<MorviTransform::LevelController*>(
            GameManager::Instance()->CurrentLevelController());
    }

    template <class T>
    T* Screen() {
        return UIManager::Instance()->GetScreen<T>();
    }
    UIScreenTools* Tools() { return Screen<UIScreenTools>(); }
    UIItemTool* Slot(int i) { return Tools()->ToolList()[i].Get(); }
    UIItemTool::ToolState SlotState(int i) { return Slot(i)->State(); }
    // Taps the tap-to-start overlay of the in-level screen.
    void TapToStart() {
        engine::Node* overlay = Screen<UIScreenIngame>()->_startGameGO.Get();
        ASSERT_NE(overlay, nullptr);
        ASSERT_TRUE(overlay->ActiveInHierarchy());
        harness->Tap(overlay);
    }
    void TapSlot(int i) { harness->Tap(&Slot(i)->GetNode()); }
    double Now() const { return engine::Time::time(); }

    std::unique_ptr<support::GameHarness> harness;
};

}  // namespace coretest
