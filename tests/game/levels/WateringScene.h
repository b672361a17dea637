#pragma once
// The watering step on a small scene of its own (the Green level's, and the BrrBrrPatapim one built
// on it): a character, the can resting at kRest, the water over the watering area, the head the
// can is carried onto, and a maze. A level's test adds its own nodes after BuildWateringScene,
// then AddWateringStep wires the step to all of them and starts it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/drag/WateringObject.h"
#include "game/core/maze/Maze.h"
#include "game/levels/Green/WateringCan.h"
#include "game/levels/Green/WateringCanStepController.h"
#include "tests/game/core/CoreScene.h"
#include "tests/game/core/FieldSetter.h"

namespace leveltest {

class WateringScene : public coretest::CoreScene {
protected:
    using Vector2 = engine::Vector2;
    using WateringCan = MorviTransform::Green::WateringCanStep::WateringCan;

    // Where the scene's places stand, in world units.
    struct Layout {
        Vector2 character;
        Vector2 head;
        Vector2 area;
        bool circle = false;  // a hint circle on the head (the step's "_goCircle")
    };
    static constexpr Vector2 kRest{850, 800};

    // The character on the skeleton `skeleton`, the can, the water, the head, the area, the circle
    // (when the layout has one) and the maze, in that order.
    void BuildWateringScene(const Layout& layout, const std::string& skeleton) {
        engine::Input::SetMultiTouchEnabled(false);
        head = layout.head;
        area = layout.area;
        engine::Node* character = MakeRect("Character", layout.character, {300, 300}, {0.5f, 0.5f});
        character->AddComponent<engine::CanvasGroup>();
        view = character->AddComponent<engine::SkeletonView>();
        view->SetSkeletonDataName(skeleton);

        engine::Node* canNode = MakeRect("Can", kRest, {120, 120}, {0.5f, 0.5f});
        canNode->AddComponent<engine::Image>();
        canNode->SetActive(false);
        can = canNode->AddComponent<WateringCan>();
        EXPECT_TRUE(coretest::SetField(*can, "_rectDetect", &canNode->Transform()));
        engine::Node* waterNode = MakeRect("Water", area, {150, 150}, {0.5f, 0.5f});
        waterNode->AddComponent<engine::Image>();
        water = waterNode->AddComponent<WateringObject>();
        headNode = MakeRect("Head", head, {100, 100}, {0.5f, 0.5f});
        areaNode = MakeRect("Area", area, {10, 10}, {0.5f, 0.5f});
        if (layout.circle) {
            circle = MakeRect("Circle", head, {10, 10}, {0.5f, 0.5f});
            circle->SetActive(false);
        }
        maze = canvasNode->CreateChild("Maze")->AddComponent<Maze>();
    }

    // The step of type T on the scene, wired to it ("water" and "idle_w" its animations) and to
    // what `wire` adds, then started and half a second on.
    template <class T>
    T* AddWateringStep(const std::function<void(T&)>& wire = {}) {
        T* step = canvasNode->CreateChild("Step")->AddComponent<T>();
        EXPECT_TRUE(coretest::SetField(*step, "_wateringCan", can));
        EXPECT_TRUE(coretest::SetField(*step, "_wateringObject", water));
        EXPECT_TRUE(coretest::SetField(*step, "_rectWateringArea", &areaNode->Transform()));
        EXPECT_TRUE(coretest::SetField(*step, "_rectHead", &headNode->Transform()));
        EXPECT_TRUE(coretest::SetField(*step, "_wateringAnimationName", "water"));
        EXPECT_TRUE(coretest::SetField(*step, "_idleAnimationName", "idle_w"));
        if (circle) {
            EXPECT_TRUE(coretest::SetField(*step, "_goCircle", circle));
        }
        EXPECT_TRUE(coretest::SetField(*step, "_maze", maze));
        if (wire) wire(*step);
        step->Init(0, nullptr, nullptr, nullptr, view);
        Step();
        step->StartStep();
        step->Play();
        Advance(0.5);
        Step();
        return step;
    }

    void Down(Vector2 p) { engine::InputQueue::PointerDown(0, p), Step(); }
    void MoveTo(Vector2 p) { engine::InputQueue::PointerMove(0, p), Step(); }
    void Up(Vector2 p) { engine::InputQueue::PointerUp(0, p), Step(); }
    // Presses at `from`, moves to `to` in `moves` frames, holds two frames and lets go there.
    void Carry(Vector2 from, Vector2 to, int moves) {
        Down(from);
        for (int i = 1; i <= moves; ++i)
            MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
        Step(2);
        Up(to);
    }
    // The can onto the head in `moves` frames, settled a quarter second.
    void SetCanOnHead(int moves) {
        Carry(kRest, head, moves);
        Advance(0.25);
    }
    // The water held on the area until the can has gone (the watering animation's end), at most
    // `frames` frames.
    void HoldWaterToTheEnd(int frames) {
        Down(area);
        for (int i = 0; i < frames && can->GetNode().ActiveSelf(); ++i) Step();
        Up(area);
        ASSERT_FALSE(can->GetNode().ActiveSelf());
    }
    engine::TrackEntry Track(int t) const { return view->AnimationState().GetCurrent(t); }
    std::string Current() const { return Track(0) ? Track(0)->AnimationName() : std::string(); }

    Vector2 head;
    Vector2 area;
    engine::SkeletonView* view = nullptr;
    WateringCan* can = nullptr;
    WateringObject* water = nullptr;
    engine::Node* headNode = nullptr;
    engine::Node* areaNode = nullptr;
    engine::Node* circle = nullptr;
    Maze* maze = nullptr;
};

}  // namespace leveltest
