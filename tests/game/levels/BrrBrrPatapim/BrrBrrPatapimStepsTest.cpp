// The BrrBrrPatapim watering step's leaves on a small scene of its own: after the maze the tray
// slides in, any leaf dropped on the holder takes the holder's next free place (in list order, not
// where it was dropped), a leaf let go elsewhere glides back, the tray leaves with the last leaf,
// no crane plays; a holder with fewer places than leaves is refused by the checking loader, and
// one that runs out at play time keeps the leaf on the tray instead of reaching past its list.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/drag/WateringObject.h"
#include "game/core/maze/Maze.h"
#include "game/levels/BrrBrrPatapim/Leaf.h"
#include "game/levels/BrrBrrPatapim/LeafHolder.h"
#include "game/levels/BrrBrrPatapim/WateringCanStepController2.h"
#include "game/levels/Green/WateringCan.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "tests/game/core/CoreScene.h"
#include "tests/game/core/FieldSetter.h"
#include "tests/game/levels/WateringScene.h"

using engine::InputQueue;
using engine::Vector2;
using MorviTransform::BrrBrrPatapim::WateringCanStep::Leaf;
using MorviTransform::BrrBrrPatapim::WateringCanStep::LeafHolder;
using MorviTransform::BrrBrrPatapim::WateringCanStep::WateringCanStepController2;
using MorviTransform::Green::WateringCanStep::WateringCan;

namespace {

class LeafSteps : public leveltest::WateringScene {
protected:
    // `places` places on the holder for three leaves.
    void Build(int places) {
        using coretest::Animation;
        coretest::AddTestSkeleton("core-test-brrbrrpatapim",
                                  {Animation("water", 1.0f, false), Animation("idle_w", 1.0f, true),
                                   Animation("idle11", 1.0f, true), Animation("smile_ad", 1.0f, false),
                                   Animation("final", 2.0f, true)});
        BuildWateringScene({.character = {540, 1300}, .head = kHead, .area = kArea},
                           "core-test-brrbrrpatapim");

        tray = MakeRect("Tray", kTray, {500, 150}, {0.5f, 0.5f});
        tray->SetActive(false);
        std::vector<const engine::Object*> leafList;
        for (int i = 0; i < 3; ++i) {
            engine::Node* n = MakeRect(tray, "Leaf" + std::to_string(i + 1), {100.0f + 150.0f * i, 75},
                                       {100, 80}, {0.5f, 0.5f});
            n->Transform().SetAnchors({0, 0}, {0, 0});
            n->AddComponent<engine::Image>();
            Leaf* leaf = n->AddComponent<Leaf>();
            EXPECT_TRUE(coretest::SetField(*leaf, "_rectDetect", &n->Transform()));
            leafList.push_back(leaf);
            leaves.push_back(leaf);
        }
        engine::Node* holderNode = MakeRect("Holder", kHolder, {400, 200}, {0.5f, 0.5f});
        holder = holderNode->AddComponent<LeafHolder>();
        std::vector<const engine::Object*> placeList;
        for (int i = 0; i < places; ++i) {
            engine::Node* p = MakeRect("Place" + std::to_string(i + 1), {400.0f + 140.0f * i, 1650}, {10, 10},
                                       {0.5f, 0.5f});
            placeList.push_back(&p->Transform());
            this->places.push_back(p);
        }
        EXPECT_TRUE(coretest::SetField(*holder, "_rectDetect", &holderNode->Transform()));
        EXPECT_TRUE(coretest::SetField(*holder, "_leafPosList", placeList));

        step = AddWateringStep<WateringCanStepController2>([&](WateringCanStepController2& s) {
            EXPECT_TRUE(coretest::SetField(s, "_leafList", leafList));
            EXPECT_TRUE(coretest::SetField(s, "_rectTray", &tray->Transform()));
            EXPECT_TRUE(coretest::SetField(s, "_leafHolder", holder));
        });
    }
    void Carry(Vector2 from, Vector2 to) { WateringScene::Carry(from, to, 8); }
    static Vector2 At(const Leaf* leaf) {
        const engine::Vector3 p = leaf->Transform().position();
        return {p.x, p.y};
    }
    // The can onto the head, the water held to the end, the maze solved, the tray in.
    void ToTheLeaves() {
        SetCanOnHead(8);
        HoldWaterToTheEnd(120);
        Advance(1.5);
        maze->Solved.Raise();
        Advance(0.4);
        EXPECT_FALSE(tray->ActiveSelf()) << "the tray waits 0.5 s after the maze";
        Advance(0.75);
        ASSERT_TRUE(tray->ActiveSelf());
    }

    static constexpr Vector2 kHead{540, 1200};
    static constexpr Vector2 kArea{400, 1100};
    static constexpr Vector2 kTray{540, 450};
    static constexpr Vector2 kHolder{540, 1650};
    engine::Node* tray = nullptr;
    std::vector<Leaf*> leaves;
    std::vector<engine::Node*> places;
    LeafHolder* holder = nullptr;
    WateringCanStepController2* step = nullptr;
};

TEST_F(LeafSteps, AnyLeafTakesTheNextFreePlaceAndTheTrayLeavesWithTheLast) {
    Build(4);
    ToTheLeaves();
    EXPECT_EQ(Current(), "idle11") << "no crane after the maze";
    EXPECT_NEAR(view->GetNode().GetComponent<engine::CanvasGroup>()->alpha(), 1, 0.01f) << "faded back in";
    const Vector2 home = At(leaves[1]);

    // Let go off the holder: back on the tray, still the player's.
    Carry(home, {540, 1000});
    Advance(0.3);
    EXPECT_NEAR(At(leaves[1]).x, home.x, 0.5f);
    EXPECT_NEAR(At(leaves[1]).y, home.y, 0.5f);
    EXPECT_EQ(step->LeavesDone(), 0);

    // The third leaf first, dropped over the holder's far end: it goes to the first place.
    struct Case {
        int leaf;
        Vector2 dropAt;
        int place;
    };
    const std::vector<Case> cases = {{2, {700, 1650}, 0}, {0, {400, 1650}, 1}, {1, {540, 1650}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("leaf " + std::to_string(c.leaf + 1));
        EXPECT_TRUE(tray->ActiveSelf()) << "the tray stays until the last leaf";
        Carry(At(leaves[static_cast<std::size_t>(c.leaf)]), c.dropAt);
        Advance(0.25);
        Leaf* leaf = leaves[static_cast<std::size_t>(c.leaf)];
        EXPECT_EQ(leaf->GetNode().Parent(), places[static_cast<std::size_t>(c.place)])
            << "the next free place";
        EXPECT_NEAR(leaf->Transform().anchoredPosition().x, 0, 0.5f);
        EXPECT_NEAR(leaf->Transform().anchoredPosition().y, 0, 0.5f);
        EXPECT_FALSE(leaf->CanDrag());
    }
    EXPECT_EQ(step->LeavesDone(), 3);
    EXPECT_EQ(holder->PlacesLeft(), 1u);
    Advance(0.6);
    EXPECT_FALSE(tray->ActiveSelf()) << "gone with the last leaf";
    EXPECT_EQ(Current(), "idle11");

    UIScreenAdsTool::OnAcceptWatchAds();
    EXPECT_EQ(Current(), "smile_ad");
    Advance(1.6 + 9.6);
    EXPECT_TRUE(step->IsStepCompleted());
}

TEST_F(LeafSteps, AHolderWithoutAPlaceForEveryLeafIsRefusedAndNeverReachesPastItsList) {
    struct Case {
        int places;
        bool refused;
    };
    for (const Case& c : {Case{2, true}, Case{3, false}, Case{5, false}}) {
        SCOPED_TRACE(std::to_string(c.places) + " places");
        TearDown();
        SetUp();
        leaves.clear();
        places.clear();
        Build(c.places);
        std::vector<std::pair<std::string, std::string>> problems;
        step->CheckWiring(*canvasNode, problems);
        ASSERT_EQ(problems.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(problems[0].first, "_leafHolder");
        }
    }

    // Played anyway with two places: the third leaf finds none and stays on the tray.
    TearDown();
    SetUp();
    leaves.clear();
    places.clear();
    Build(2);
    ToTheLeaves();
    Carry(At(leaves[0]), kHolder);
    Carry(At(leaves[1]), kHolder);
    const Vector2 home = At(leaves[2]);
    engine::LogCapture log;
    Carry(home, kHolder);
    Advance(0.3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no free place left on the holder"));
    EXPECT_EQ(leaves[2]->GetNode().Parent(), tray);
    EXPECT_NEAR(At(leaves[2]).x, home.x, 0.5f) << "back on the tray";
    EXPECT_EQ(step->LeavesDone(), 2);
    EXPECT_TRUE(tray->ActiveSelf());
}

}  // namespace
