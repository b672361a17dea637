// The Sun level's steps on the real game: the torch's burn summed over drags, the sponge
// finishing one physics step after the last bubble, the shower's bar and rest height, and the
// triangle table with its offer. Each test plays the level's walkthrough up to the step and then
// acts with the test harness's gestures.

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/Sun/Shower.h"
#include "game/levels/Sun/SoapBubble.h"
#include "game/levels/Sun/Sponge.h"
#include "game/levels/Sun/Step3Controller.h"
#include "game/levels/Sun/Step5Controller.h"
#include "game/levels/Sun/Torch.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenProgress.h"
#include "tests/e2e/GameBoot.h"

using engine::Node;
using MorviTransform::Sun::Shower;
using MorviTransform::Sun::SoapBubble;
using MorviTransform::Sun::Sponge;
using MorviTransform::Sun::Step3Controller;
using MorviTransform::Sun::Step5Controller;
using MorviTransform::Sun::Torch;

namespace {

const std::string kRun = "accept";

class SunSteps : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Sun"); }

    template <class T>
    T* LevelComponent(const std::string& path) {
        Node* n = Level(path);
        return n ? n->GetComponent<T>() : nullptr;
    }
    engine::Vector2 Centre(const std::string& path) { return harness->CentreOf(Level(path)); }
    float BarFill() {
        return Level("/UICanvas/UIScreenProgress/Panel/Fill")->GetComponent<engine::Image>()->fillAmount();
    }
    bool Shown(const std::string& path) {
        Node* n = Level(path);
        return n && n->ActiveSelf();
    }
    // Holds the torch with its flame on the body for `seconds`, then lets go.
    void BurnFor(double seconds) {
        engine::Vector2 at = Centre("~/Tools/Torch/Head");
        harness->Press(at);
        const engine::Vector2 body = Centre("~/Character/Skeleton/CharBody");
        for (int i = 1; i <= 10; ++i) harness->Move(at + (body - at) * (static_cast<float>(i) / 10));
        harness->StepSeconds(seconds);
        harness->Release(body);
        harness->Step(2);
    }
};

TEST_F(SunSteps, ShowerKeepsItsHeightAndFillsTheBarWithTheBubble) {
    PlayPrefix(kRun, SlotTap(kRun, 3) + 1);
    StepUntilToolRests("~/Tools/Shower");
    auto* shower = LevelComponent<Shower>("~/Tools/Shower");
    auto* bubble = LevelComponent<SoapBubble>("~/Character/Skeleton/Foam");
    ASSERT_TRUE(shower && bubble);
    const float restY = shower->Transform().position().y;

    // Held and pulled down and left: it follows sideways only, and the water runs.
    engine::Vector2 at = Centre("~/Tools/Shower");
    harness->Press(at);
    for (int i = 0; i < 60; ++i) {
        at.x -= 6;
        at.y -= 4;
        harness->Move(at);
    }
    EXPECT_TRUE(shower->IsOn());
    EXPECT_FLOAT_EQ(shower->Transform().position().y, restY);
    EXPECT_GT(bubble->Progress(), 0.0f);
    harness->Step(30);
    const float held = bubble->Progress();

    // Dropped: the water stops and the bubble and bar keep where they were.
    harness->Release(at);
    harness->Step(30);
    EXPECT_FALSE(shower->IsOn());
    EXPECT_FLOAT_EQ(bubble->Progress(), held);
    auto* group = LevelComponent<engine::CanvasGroup>("~/Character/Skeleton/Foam");
    ASSERT_NE(group, nullptr);
    EXPECT_NEAR(group->alpha(), 1.0f - held / SoapBubble::kCleanProgress, 1e-5f);
    // The bar was last set on the last frame the water ran, from the progress before that frame.
    EXPECT_NEAR(BarFill() * 100, held * Shower::kBarPerProgress, Shower::kBarPerProgress / 60 + 1e-3f);
    EXPECT_GT(BarFill(), 0.0f);

    // Picked up again, it goes on from there. The water adds the frame's time, not a fixed
    // physics step per frame: two seconds at 60 frames a second clean two units, not 2.4.
    const engine::Vector2 rest = Centre("~/Tools/Shower");
    harness->Press(rest);
    for (int i = 1; i <= 10; ++i) harness->Move(rest + (at - rest) * (static_cast<float>(i) / 10));
    const float before = bubble->Progress();
    harness->Step(120);
    EXPECT_NEAR(bubble->Progress() - before, 2.0f, 2.0f / 60 + 1e-4f);
    harness->Release(at);
}

// Watering takes the bubble off in 5 s of game time at 30 and at 120 frames a second.
TEST(SunShowerFrameRate, TheBubbleTakesTheSameTimeAtAnyFrameRate) {
    for (double step : {1.0 / 30, 1.0 / 120}) {
        SCOPED_TRACE(step);
        support::GameHarness harness;
        engine::Node* root = harness.CreateScene()->CreateRoot("Foam");
        root->AddComponent<engine::CanvasGroup>();
        auto* bubble = root->AddComponent<SoapBubble>();
        int cleaned = 0;
        bubble->Clean.Add([&] { ++cleaned; });
        int frames = 0;
        while (cleaned == 0 && frames < 10000) {
            engine::World::Get().Frame(step);
            bubble->OnWatering();
            ++frames;
        }
        EXPECT_NEAR(frames * step, SoapBubble::kCleanProgress, step + 1e-6);
    }
}

TEST_F(SunSteps, TorchBurnIsTheSumOfTheFramesOverTheBodyAcrossDrags) {
    PlayPrefix(kRun, SlotTap(kRun, 1) + 1);
    StepUntilToolRests("~/Tools/Torch");
    auto* torch = LevelComponent<Torch>("~/Tools/Torch");
    ASSERT_NE(torch, nullptr);
    EXPECT_TRUE(Shown("~/Character/Skeleton/CharBody"));

    BurnFor(1.0);
    const float first = torch->Progress();
    EXPECT_GT(first, 0.9f);
    EXPECT_LT(first, 1.1f);
    // Back at rest, away from the body: the sum stays.
    harness->Step(30);
    EXPECT_FLOAT_EQ(torch->Progress(), first);
    EXPECT_FALSE(Shown("~/Character/Skeleton/Dirt"));

    BurnFor(1.0);
    EXPECT_NEAR(torch->Progress(), 2 * first, 0.05f);
    EXPECT_TRUE(Shown("~/Character/Skeleton/CharBody"));
    EXPECT_EQ(CurrentAnimation(), "Step_3");

    BurnFor(1.5);
    EXPECT_GE(torch->Progress(), Torch::kBurnDuration);
    EXPECT_FALSE(Shown("~/Character/Skeleton/CharBody"));
    EXPECT_EQ(CurrentAnimation(), "Step_4");
    harness->StepUntil([&] { return CurrentAnimation() == "Step_4_idle_no_mud"; }, 200);
    EXPECT_TRUE(Shown("~/Character/Skeleton/Dirt"));
}

TEST_F(SunSteps, SpongeShowsBubblesTogetherAndEndsOnePhysicsStepAfterTheLast) {
    PlayPrefix(kRun, SlotTap(kRun, 2) + 1);
    StepUntilToolRests("~/Tools/Sponge");
    auto* sponge = LevelComponent<Sponge>("~/Tools/Sponge");
    auto* step = LevelComponent<Step3Controller>("~/Steps/Step3");
    ASSERT_TRUE(sponge && step);

    // Held between the two left bubbles, the hit box covers both: they show in the same step.
    const engine::Vector2 left =
        (Centre("~/Character/Skeleton/Foam/Bubble1") + Centre("~/Character/Skeleton/Foam/Bubble4")) * 0.5f;
    engine::Vector2 at = Centre("~/Tools/Sponge");
    harness->Press(at);
    for (int i = 1; i <= 10; ++i) harness->Move(at + (left - at) * (static_cast<float>(i) / 10));
    harness->Step(3);
    EXPECT_TRUE(Shown("~/Character/Skeleton/Foam/Bubble1"));
    EXPECT_TRUE(Shown("~/Character/Skeleton/Foam/Bubble4"));
    EXPECT_FALSE(Shown("~/Character/Skeleton/Foam/Bubble2"));
    harness->Release(left);
    harness->Step(30);

    // Show all but the last by hand; then the physics steps are taken one at a time.
    for (int i = 1; i <= 5; ++i)
        Level("~/Character/Skeleton/Foam/Bubble" + std::to_string(i))->SetActive(true);
    sponge->Transform().SetPosition(Level("~/Character/Skeleton/Foam/Bubble6")->Transform().position());
    sponge->FixedUpdate();
    EXPECT_TRUE(Shown("~/Character/Skeleton/Foam/Bubble6"));
    EXPECT_FALSE(step->IsStepCompleted());
    EXPECT_TRUE(Shown("~/Character/Skeleton/Dirt"));
    sponge->FixedUpdate();
    EXPECT_TRUE(step->IsStepCompleted());
    EXPECT_FALSE(Shown("~/Character/Skeleton/Dirt"));
    EXPECT_EQ(CurrentAnimation(), "Step_4_idle_no_mud");
}

// The attach table: the loop each attach animation leads to, and what comes next.
TEST_F(SunSteps, TrianglesFollowTheirTableAndTheOfferComesAfterTheFourth) {
    enum class Next { Triangle, Offer, Finished };
    struct Row {
        const char* attach;
        const char* loop;
        Next next;
    };
    const std::vector<Row> table = {
        {"Step_10_1", "Step_10_1_2", Next::Triangle}, {"Step_10_2", "Step_10_2_2", Next::Triangle},
        {"Step_10_3", "Step_10_3_2", Next::Triangle}, {"Step_10_4", "Step_10_4_2", Next::Offer},
        {"Step_10_5", "Step_10_5_2", Next::Triangle}, {"Step_10_6", "Step_10_6_2", Next::Triangle},
        {"Step_10_7", "Step_10_7_2", Next::Triangle}, {"Step_10_8", "Step_11", Next::Finished},
    };
    PlayPrefix(kRun, SlotTap(kRun, 4) + 1);
    auto* step = LevelComponent<Step5Controller>("~/Steps/Step5");
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(harness->StepUntil([&] { return Shown("~/Attach/AttachButton"); }, 120));
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].attach);
        ASSERT_TRUE(Shown("~/Attach/AttachButton"));
        EXPECT_TRUE(Shown("~/Attach/TriangleTemp"));
        harness->Tap(Level("~/Attach/AttachButton"));
        EXPECT_EQ(CurrentAnimation(), table[i].attach);
        // While it plays the button is gone, so a second tap cannot start another.
        EXPECT_FALSE(Shown("~/Attach/AttachButton"));
        EXPECT_FALSE(Shown("~/Attach/TriangleTemp"));
        ASSERT_TRUE(harness->StepUntil([&] { return CurrentAnimation() == table[i].loop; }, 120));
        EXPECT_EQ(step->TriangleAttachedCount(), static_cast<int>(i) + 1);
        harness->Step(2);
        EXPECT_EQ(Screen<UIScreenAdsTool>()->isShowing, table[i].next == Next::Offer);
        EXPECT_EQ(Shown("~/Attach/AttachButton"), table[i].next == Next::Triangle);
        if (table[i].next == Next::Offer) {
            // The offer's picture, then accepted as the rewarded video ends.
            EXPECT_EQ(Screen<UIScreenAdsTool>()->ItemImage()->sprite().name, "sun/offer_rays");
            UIScreenAdsTool::OnAcceptWatchAds.Raise();
            harness->Step(2);
            EXPECT_TRUE(Shown("~/Attach/AttachButton"));
            // A second answer with no offer open changes nothing.
            UIScreenAdsTool::OnRefuseWatchAds.Raise();
            harness->Step(2);
            EXPECT_TRUE(Shown("~/Attach/AttachButton"));
        }
    }
    EXPECT_TRUE(step->IsCompletedFully());
    ASSERT_TRUE(harness->StepUntil([&] { return Shown("~/Maze"); }, 240));
}

TEST_F(SunSteps, RefusingTheOfferFinishesWithFourTriangles) {
    const std::string run = "refuse";
    const auto* walk = walkthrough.FindRun(run);
    ASSERT_NE(walk, nullptr);
    std::size_t offer = 0;
    for (std::size_t i = 0; i < walk->steps.size(); ++i)
        if (walk->steps[i].kind == autoplay::WalkStep::Kind::Offer) offer = i;
    PlayPrefix(run, offer + 1);
    auto* step = LevelComponent<Step5Controller>("~/Steps/Step5");
    harness->Step(2);
    EXPECT_FALSE(Screen<UIScreenAdsTool>()->isShowing);
    EXPECT_EQ(step->TriangleAttachedCount(), 4);
    EXPECT_FALSE(step->IsCompletedFully());
    EXPECT_FALSE(Shown("~/Attach/AttachButton"));
    EXPECT_EQ(CurrentAnimation(), "Step_10_4_2");
    // The character moves down and the maze follows two seconds later.
    harness->StepSeconds(1.9);
    EXPECT_FALSE(Shown("~/Maze"));
    harness->StepSeconds(0.2);
    EXPECT_TRUE(Shown("~/Maze"));
    EXPECT_NEAR(Level("~/Character/Skeleton")->Transform().anchoredPosition().y, Step5Controller::kLowerY,
                1e-3f);
}

}  // namespace
