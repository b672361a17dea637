// The Mint level's steps on the real game: the hair iron's strands, the syringe after each offer
// answer, and a late completion from a step that is no longer current. Each test plays the
// level's walkthrough up to the step and then acts with the test harness's gestures.

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game/core/drag/DragDropController.h"
#include "game/levels/Mint/HairIron.h"
#include "game/levels/Mint/Step1Controller.h"
#include "game/levels/Mint/Step5Controller.h"
#include "game/shell/screens/UIItemTool.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenTools.h"
#include "tests/e2e/GameBoot.h"

using engine::Node;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class MintSteps : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Mint"); }

    UIItemTool::ToolState SlotState(int slot) { return Screen<UIScreenTools>()->ToolList()[slot]->State(); }
    std::vector<bool> HairMarkersShown() {
        std::vector<bool> out;
        for (int i = 1; i <= 3; ++i)
            out.push_back(Level("~/Character/Skeleton/Hair" + std::to_string(i))->ActiveSelf());
        return out;
    }
    // Puts the tool so that its world rectangle's left edge overlaps the target's right edge by
    // `overlap` points, vertically centred on it: the tool's centre stays well outside.
    static void TouchWithEdge(Node* tool, Node* target, float overlap) {
        const auto t = target->Transform().GetWorldCorners();
        const auto s = tool->Transform().GetWorldCorners();
        const float toolHalfWidth = (s[2].x - s[0].x) / 2;
        const engine::Vector3 pos = tool->Transform().position();
        const engine::Vector3 centre{(s[0].x + s[2].x) / 2, (s[0].y + s[2].y) / 2, 0};
        const engine::Vector3 wanted{t[2].x - overlap + toolHalfWidth, (t[0].y + t[2].y) / 2, 0};
        tool->Transform().SetPosition(pos + (wanted - centre));
    }
};

TEST_F(MintSteps, HairIronStraightensThreeStrandsInTurnWithItsWholeRectangle) {
    PlayPrefix("accept", SlotTap("accept", 1) + 1);
    StepUntilToolRests("~/Tools/HairIron");
    Node* ironNode = Level("~/Tools/HairIron");
    auto* iron = ironNode->GetComponent<MorviTransform::Mint::HairIron>();
    ASSERT_NE(iron, nullptr);
    EXPECT_EQ(HairMarkersShown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(Level("~/Tutorials/HairIronHand")->ActiveSelf());

    // A hidden marker (a later strand) under the iron does not count.
    TouchWithEdge(ironNode, Level("~/Character/Skeleton/Hair3"), 30);
    harness->Step(5);
    EXPECT_EQ(iron->HairStraighten(), 0);
    EXPECT_TRUE(ironNode->ActiveSelf());

    struct Strand {
        const char* marker;
        const char* animation;
        const char* idle;  // looped when the animation completes
    };
    const std::vector<Strand> strands = {
        {"Hair1", "spindle1", "idle2"},
        {"Hair2", "spindle2", "idle3"},
        {"Hair3", "spindle3", "idle4"},
    };
    for (std::size_t i = 0; i < strands.size(); ++i) {
        SCOPED_TRACE(strands[i].marker);
        Node* marker = Level(std::string("~/Character/Skeleton/") + strands[i].marker);
        ASSERT_TRUE(marker->ActiveSelf());
        // Only the iron's edge over the strand: its rectangle is what is tested, not a point.
        TouchWithEdge(ironNode, marker, 10);
        harness->Step();
        EXPECT_FALSE(ironNode->ActiveSelf());
        EXPECT_FALSE(marker->ActiveSelf());
        EXPECT_EQ(CurrentAnimation(), strands[i].animation);
        const std::size_t irons = PlaysOf("mint/IronHair").size();
        EXPECT_GE(irons, i + 1);
        ASSERT_TRUE(harness->StepUntil([&] { return CurrentAnimation() == strands[i].idle; }, 120));
        EXPECT_EQ(iron->HairStraighten(), static_cast<int>(i) + 1);
        if (i + 1 < strands.size()) {
            // The iron pops back at its rest position, with no tutorial hand.
            EXPECT_TRUE(ironNode->ActiveSelf());
            EXPECT_LT(ironNode->Transform().localScale().x, 0.1f);
            harness->StepSeconds(0.4 + kFrame);
            EXPECT_NEAR(ironNode->Transform().localScale().x, 1.0f, 1e-4f);
            EXPECT_TRUE(ironNode->GetComponent<DragDropController>()->IsEnable());
        }
    }
    // After the third strand the iron stays hidden and the step is done, once.
    ASSERT_TRUE(harness->StepUntil([&] { return SlotState(2) == UIItemTool::ToolState::Unlocked; }, 600));
    EXPECT_FALSE(ironNode->ActiveSelf());
    EXPECT_EQ(SlotState(1), UIItemTool::ToolState::Done);
    EXPECT_EQ(SlotState(3), UIItemTool::ToolState::Locked);
    EXPECT_TRUE(Faults().empty());
}

TEST_F(MintSteps, ALateCompletionFromAnEarlierStepDoesNothing) {
    PlayPrefix("accept", SlotTap("accept", 1) + 1);
    StepUntilToolRests("~/Tools/HairIron");
    auto* step1 = Level("~/Steps/Step1")->GetComponent<MorviTransform::Mint::Step1Controller>();
    ASSERT_TRUE(step1->IsStepCompleted());
    step1->CompleteStep();
    harness->Step(10);
    EXPECT_EQ(SlotState(0), UIItemTool::ToolState::Done);
    EXPECT_EQ(SlotState(1), UIItemTool::ToolState::Unlocked);
    EXPECT_EQ(SlotState(2), UIItemTool::ToolState::Locked);
    EXPECT_TRUE(Level("~/Tools/HairIron")->ActiveSelf());
    EXPECT_TRUE(Faults().empty());
}

TEST_F(MintSteps, TheOfferAnswerDecidesBetweenTheHeadInjectionAndTheMaze) {
    struct Case {
        const char* answer;
        bool syringeBack;
    };
    const std::vector<Case> cases = {{"accept", true}, {"refuse", false}};
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        if (!first) Reboot();
        first = false;
        // Up to and including the offer answer.
        std::size_t offer = 0;
        const autoplay::WalkRun* run = walkthrough.FindRun(c.answer);
        for (std::size_t i = 0; i < run->steps.size(); ++i)
            if (run->steps[i].kind == autoplay::WalkStep::Kind::Offer) offer = i;
        ASSERT_GT(offer, 0u);
        Node* syringe = Level("~/Tools/Syringe");
        PlayPrefix(c.answer, offer + 1);
        syringe = Level("~/Tools/Syringe");
        harness->Step();
        auto* step5 = Level("~/Steps/Step5")->GetComponent<MorviTransform::Mint::Step5Controller>();
        EXPECT_EQ(step5->IsWatchedAds(), c.syringeBack);
        EXPECT_FALSE(Screen<UIScreenAdsTool>()->isShowing);
        EXPECT_EQ(Level("~/Maze")->ActiveSelf(), !c.syringeBack);
        EXPECT_EQ(Level("~/Character/Skeleton/HeadMark")->ActiveSelf(), c.syringeBack);
        EXPECT_EQ(syringe->ActiveSelf(), c.syringeBack);
        if (c.syringeBack) {
            // Popped in where it rests: no slide, no tutorial hand.
            auto* drag = syringe->GetComponent<DragDropController>();
            EXPECT_TRUE(drag->IsEnable());
            const engine::Vector3 at = syringe->Transform().position();
            harness->StepSeconds(0.4 + kFrame);
            EXPECT_NEAR(syringe->Transform().localScale().x, 1.0f, 1e-4f);
            EXPECT_EQ(syringe->Transform().position(), at);
            EXPECT_FALSE(Level("~/Tutorials/SyringeHand")->ActiveSelf());
        }
        EXPECT_TRUE(Faults().empty());
    }
}

}  // namespace
