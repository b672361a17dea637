/*
 * Runs a bare world for one frame to check that LimitFps turns vertical sync off and asks for 60
 * frames per second.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "game/shell/flow/LimitFps.h"

TEST(LimitFps, StartSwitchesVSyncOffAndSetsTheTargetFrameRate) {
    auto& world = engine::World::Get();
    // These settings are process-wide, so the reset comes first to restore their defaults.
    world.Reset();
    EXPECT_EQ(engine::Application::targetFrameRate(), -1);
    EXPECT_EQ(engine::Application::vSyncCount(), 1);
    engine::Scene* scene = world.CreateScene("Test");
    scene->CreateRoot("Fps")->AddComponent<LimitFps>();
    EXPECT_EQ(engine::Application::vSyncCount(), 1);  // not before Start
    world.Frame(1.0 / 60);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(engine::Application::vSyncCount(), 0);
    world.Reset();
    EXPECT_EQ(engine::Application::targetFrameRate(), -1);  // a reset restores the defaults
}
