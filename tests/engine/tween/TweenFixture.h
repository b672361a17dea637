#pragma once
// A live scene on a stepped clock (1/60 s frames) and an event log with frame numbers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace tweentest {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        scene = engine::World::Get().CreateScene("Test");
        node = scene->CreateRoot("Node");
    }
    void TearDown() override { engine::World::Get().Reset(); }

    void Step(int n = 1, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine::World::Get().Frame(dt);
    }
    int Frame() const { return engine::Time::frameCount(); }
    // A callback that logs "<what>@<frame>".
    engine::TweenCallback Rec(std::string what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(Frame())); };
    }

    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
    std::vector<std::string> log;
};

using Strings = std::vector<std::string>;

}  // namespace tweentest
