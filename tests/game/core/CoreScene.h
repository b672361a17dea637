#pragma once
// A live test scene with a root canvas over the 1080 x 1920 reference screen, and helpers to lay
// out rectangles by world position (anchors at the parent's lower-left corner).

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace coretest {

class CoreScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        scene = engine::World::Get().CreateScene("Test");
        canvasNode = scene->CreateRoot("Canvas");
        canvasNode->AddComponent<engine::Canvas>();
    }
    void TearDown() override { engine::World::Get().Reset(); }

    // A rectangle whose pivot sits at `pos` in its parent's lower-left-anchored space (for a child
    // of the canvas: at world `pos`).
    engine::Node* MakeRect(engine::Node* parent, const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                           engine::Vector2 pivot = {0, 0}) {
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
