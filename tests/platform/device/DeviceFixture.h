#pragma once
// A clean world and a clean device for each test, with a frame stepper at the headless step.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "platform/device/Device.h"

namespace devicetest {

constexpr double kStep = 1.0 / 60.0;

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        scene = engine::World::Get().CreateScene("Test");
    }
    void TearDown() override { engine::World::Get().Reset(); }

    static void Step(int frames = 1, double dt = kStep) {
        for (int i = 0; i < frames; ++i) engine::World::Get().Frame(dt);
    }
    static platform::DeviceStandIns& Stubs() { return platform::Device::StandIns(); }

    engine::Scene* scene = nullptr;
};

// Runs a callback in its Update (to act "during frame N").
class Probe : public engine::Component {
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

}  // namespace devicetest
