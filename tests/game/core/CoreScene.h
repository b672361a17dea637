#pragma once
// A live test scene with a root canvas over the 1080 x 1920 reference screen, and helpers to lay
// out rectangles by world position (anchors at the parent's lower-left corner).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/SkeletonData.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/data/Templates.h"
#include "engine/ui/Canvas.h"
#include "game/shell/config/ConfigManager.h"
#include "game/shell/config/LevelConfigCollection.h"
#include "game/shell/data/DataManager.h"
#include "game/shell/data/DataUser.h"
#include "tests/support/SourceTree.h"

namespace coretest {

// The text of a file of tests/fixtures/core.
inline std::string FixtureText(const std::string& file) {
    return support::ReadFixture("core/" + file);
}

// Adds tests/fixtures/core/<file> to the skeleton catalogue as `name`.
inline void RegisterFixtureSkeleton(const std::string& name, const std::string& file) {
    engine::Assets::EnsureLoaded();
    std::vector<engine::AssetFault> faults;
    engine::SkeletonData data = engine::Assets::ParseSkeleton(name, file, FixtureText(file), faults);
    for (const auto& f : faults) ADD_FAILURE() << f.ToString();
    engine::Assets::AddSkeleton(std::move(data));
}

// Registers tests/fixtures/core/<file> as the template `name`.
inline void RegisterFixtureTemplate(const std::string& name, const std::string& file) {
    std::string text = FixtureText(file);
    ASSERT_FALSE(text.empty()) << "missing fixture " << file;
    engine::Templates::Register(name, text, "tests/fixtures/core/" + file);
}

// An animation of a test skeleton: `loop` marks it safe to loop, `events` at their times.
inline engine::AnimationData Animation(std::string name, float duration, bool loop,
                                       std::vector<engine::EventData> events = {}) {
    engine::AnimationData a;
    a.name = std::move(name);
    a.duration = duration;
    a.loopSafe = loop;
    a.events = std::move(events);
    return a;
}

// Adds the skeleton `name` with the "default" skin and these animations to the catalogue.
inline void AddTestSkeleton(const std::string& name, std::vector<engine::AnimationData> animations) {
    engine::SkeletonData data;
    data.name = name;
    data.skins = {"default"};
    data.animations = std::move(animations);
    engine::Assets::AddSkeleton(data);
}

class CoreScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        if (!std::getenv("MAKEOVER_TEST_LOG")) engine::Log::SetConsole(false);
        scene = engine::World::Get().CreateScene("Test");
        canvasNode = scene->CreateRoot("Canvas");
        canvasNode->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::World::Get().Reset();
        engine::Templates::ClearRegistered();
    }

    // The data manager with a user record, as the scenes wire it (the sound and vibration
    // switches of the level code read it).
    DataManager* AddDataManager(std::shared_ptr<LevelConfigCollection> levels = nullptr) {
        if (!levels)
            levels = std::make_shared<LevelConfigCollection>(
                std::vector<std::shared_ptr<LevelConfig>>{std::make_shared<LevelConfig>()});
        scene->CreateRoot("ConfigManager")
            ->AddComponent<ConfigManager>()
            ->ConfigCollections.push_back(levels);
        auto node = engine::Node::Create("DataManager");
        auto* user = node->CreateChild("DataUser")->AddComponent<DataUser>();
        auto* dm = node->AddComponent<DataManager>();
        dm->gameDatasList.push_back(user);
        scene->Add(std::move(node));
        return dm;
    }

    // A rectangle whose pivot sits at `pos` in its parent's lower-left-anchored space (for a child
    // of the canvas: at world `pos`).
    engine::Node* MakeRect(engine::Node* parent, const std::string& name, engine::Vector2 pos,
                           engine::Vector2 size, engine::Vector2 pivot = {0, 0}) {
        engine::Node* n = parent->CreateChild(name);
        auto& rt = n->Transform();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot(pivot);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        return n;
    }
    engine::Node* MakeRect(const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                           engine::Vector2 pivot = {0, 0}) {
        return MakeRect(canvasNode, name, pos, size, pivot);
    }

    void Step(int n = 1, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine::World::Get().Frame(dt);
    }
    // Steps frames of 1/60 s until `seconds` have passed.
    void Advance(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    engine::Scene* scene = nullptr;
    engine::Node* canvasNode = nullptr;
};

}  // namespace coretest
