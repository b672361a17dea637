// The Black level's steps on the real game: the hammer's ad target before and after the offer,
// the refused offer ending the step at once, the pen replaying the look at every pick, the finish
// screen 6 s after the crane, and where the tools and targets lie. Each test plays the level's
// walkthrough up to the step and then acts with the test harness's gestures.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "game/core/drag/ItemHelper.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Black/Hammer.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/ui/UIManager.h"
#include "tests/e2e/GameBoot.h"

using engine::Node;
using engine::Vector2;

namespace {

const std::string kSkeleton = "~/Companion/Character/Skeleton";

class BlackSteps : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Black"); }

    std::string Playing() {
        Node* n = Level(kSkeleton);
        auto* view = n ? n->GetComponent<engine::SkeletonView>() : nullptr;
        engine::TrackEntry e = view ? view->AnimationState().GetCurrent(0) : engine::TrackEntry();
        return e ? e->AnimationName() : "";
    }
    Vector2 Centre(const std::string& path) { return harness->CentreOf(Level(path)); }
    // Presses the tool at its centre and carries it so that `by` (a part of it) lands on `to`;
    // the finger stays down.
    void Carry(const std::string& tool, const std::string& by, const std::string& to, int frames = 16) {
        const Vector2 at = Centre(tool);
        const Vector2 end = Centre(to) - (Centre(by) - at);
        harness->Press(at);
        for (int i = 1; i <= frames; ++i) harness->Move(at + (end - at) * (static_cast<float>(i) / frames));
    }
    // Plays the run up to the hammer's first drag (step 3 open, zoomed in).
    void ToHammer(const std::string& run) {
        PlayPrefix(run, SlotTap(run, 2) + 2);
        harness->StepSeconds(0.1);
    }
    UIScreenAdsTool* Offer() { return UIManager::Instance()->GetScreen<UIScreenAdsTool>(); }
    void RecordAnimations() {
        Node* n = Level(kSkeleton);
        n->GetComponent<engine::SkeletonView>()->AnimationState().Start.Add(
            [this](engine::TrackEntry e) { started.push_back(e->AnimationName()); });
    }
    std::vector<std::string> started;
};

// The ad target cannot be hit before the offer: it is hidden, so the hammer passing over it first
// does nothing; after the first blow, holding the hammer there while the offer is open does
// nothing either. Accepted, it opens and takes the second blow.
TEST_F(BlackSteps, TheAdTargetOpensOnlyWithTheAcceptedOffer) {
    ToHammer("accept");
    RecordAnimations();
    const std::string hammer = "~/Group3/Hammer", head = "~/Group3/Hammer/Head";
    const std::string gap = kSkeleton + "/HammerTargets/Gap", fang = kSkeleton + "/HammerTargets/Fang";
    ASSERT_FALSE(Level(gap)->ActiveSelf());
    // Over the gap's place first, then on to the fang.
    Level(gap)->SetActive(true);
    const Vector2 gapAt = Centre(gap);
    Level(gap)->SetActive(false);
    const Vector2 at = Centre(hammer);
    harness->Press(at);
    const Vector2 overGap = gapAt - (Centre(head) - at);
    for (int i = 1; i <= 12; ++i) harness->Move(at + (overGap - at) * (i / 12.0f));
    harness->Step(5);
    EXPECT_EQ(std::count(started.begin(), started.end(), "hammer2"), 0);
    const Vector2 overFang = Centre(fang) - (Centre(head) - Centre(hammer));
    for (int i = 1; i <= 8; ++i) harness->Move(overGap + (overFang - overGap) * (i / 8.0f));
    harness->Release(overFang);
    EXPECT_EQ(std::count(started.begin(), started.end(), "hammer"), 1);
    harness->StepUntil([&] { return Offer()->isShowing; }, 300);
    ASSERT_TRUE(Offer()->isShowing);
    EXPECT_EQ(Playing(), "idle9");
    EXPECT_FALSE(Level(gap)->ActiveSelf());

    UIScreenAdsTool::OnAcceptWatchAds.Raise();
    EXPECT_TRUE(MorviTransform::Black::Hammer::IsClickAds);
    EXPECT_TRUE(Level(gap)->ActiveSelf());
    EXPECT_EQ(Playing(), "tray2");
    harness->StepSeconds(0.3);
    ASSERT_TRUE(Level(hammer)->ActiveInHierarchy()) << "the hammer slid back";
    Carry(hammer, head, gap);
    harness->Release(Centre(gap));
    EXPECT_EQ(std::count(started.begin(), started.end(), "hammer2"), 1);
    harness->StepSeconds(1.5);
    EXPECT_EQ(Playing(), "idle10");
    EXPECT_EQ(Level("~/Steps/Step3")->GetComponent<MorviTransform::StepController>()->IsStepCompleted(),
              true);
}

// Refused, the step completes at once on "idle14", and the flag is written false even when an
// earlier play left it true.
TEST_F(BlackSteps, RefusingCompletesTheStepAtOnce) {
    MorviTransform::Black::Hammer::IsClickAds = true;
    ToHammer("refuse");
    Carry("~/Group3/Hammer", "~/Group3/Hammer/Head", kSkeleton + "/HammerTargets/Fang");
    harness->Release(Centre(kSkeleton + "/HammerTargets/Fang"));
    harness->StepUntil([&] { return Offer()->isShowing; }, 300);
    ASSERT_TRUE(Offer()->isShowing);
    auto* step = Level("~/Steps/Step3")->GetComponent<MorviTransform::StepController>();
    EXPECT_FALSE(step->IsStepCompleted());
    UIScreenAdsTool::OnRefuseWatchAds.Raise();
    EXPECT_TRUE(step->IsStepCompleted());
    EXPECT_EQ(Playing(), "idle14");
    EXPECT_FALSE(MorviTransform::Black::Hammer::IsClickAds);
    EXPECT_FALSE(Level(kSkeleton + "/HammerTargets/Gap")->ActiveSelf());
}

// Every pick of the pen replays the look; dropping changes nothing.
TEST_F(BlackSteps, EveryPenPickReplaysTheLook) {
    PlayPrefix("refuse", SlotTap("refuse", 4) + 2);
    harness->StepSeconds(0.1);
    RecordAnimations();
    const Vector2 pen = Centre("~/Group5/Pen");
    for (int i = 0; i < 3; ++i) {
        harness->Press(pen);
        harness->Move(pen + Vector2{0, 40});
        harness->Release(pen + Vector2{0, 40});
        harness->StepSeconds(0.4);
    }
    EXPECT_EQ(started, (std::vector<std::string>{"look_draw", "look_draw", "look_draw"}));
}

// The finish screen opens 6 s after the crane animation ends, with the final still looping.
TEST_F(BlackSteps, FinishScreenSixSecondsAfterTheCrane) {
    const autoplay::WalkRun* run = FreshRun("accept");
    ASSERT_NE(run, nullptr);
    PlayPrefix("accept", run->steps.size());
    double finalAt = -1, finishAt = -1;
    Node* view = Level(kSkeleton);
    ASSERT_NE(view, nullptr);
    auto* skeleton = view->GetComponent<engine::SkeletonView>();
    skeleton->AnimationState().Start.Add([&](engine::TrackEntry e) {
        if (e->AnimationName() == "final2" && finalAt < 0) finalAt = engine::Time::time();
    });
    harness->StepUntil(
        [&] {
            if (UIManager::Instance()->GetScreen<FinishScreen>()->isShowing && finishAt < 0)
                finishAt = engine::Time::time();
            return finishAt >= 0;
        },
        1200);
    ASSERT_GE(finalAt, 0);
    ASSERT_GE(finishAt, 0);
    EXPECT_NEAR(finishAt - finalAt, 6.0, 0.05);
    engine::TrackEntry current = skeleton->AnimationState().GetCurrent(0);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->AnimationName(), "final2");
}

// Each step's tool and targets lie on screen, clear of the tool bar (and the banner under it) and
// of the top band, and no tool rests on its target.
TEST_F(BlackSteps, ToolsAndTargetsLieClearOfTheBandsAndApart) {
    struct Step {
        int slot;
        const char* tool;
        std::vector<std::string> targets;
    };
    const std::vector<Step> steps = {
        {0,
         "~/Group1/Pliers/Tip",
         {"/Tentacle1", "/Tentacle2", "/Tentacle3", "/Tentacle4", "/Tentacle5", "/Tentacle6"}},
        {1, "~/Group2/Syringe", {"/SyringeTarget"}},
        {2, "~/Group3/Hammer/Head", {"/HammerTargets/Fang", "/HammerTargets/Gap"}},
        {3, "~/Group4/Cross", {"/CrossTarget"}},
        {4, "~/Group5/Pen", {"/Tie"}},
    };
    constexpr float kBottom = 260 + 150, kTop = 1920 - 180;
    auto inside = [&](Node* n, const std::string& what) {
        engine::Rect r = ItemHelper::GetWorldRect(&n->Transform());
        EXPECT_GE(std::min(r.x, r.x + r.width), 0) << what;
        EXPECT_LE(std::max(r.x, r.x + r.width), 1080) << what;
        EXPECT_GE(std::min(r.y, r.y + r.height), kBottom) << what;
        EXPECT_LE(std::max(r.y, r.y + r.height), kTop) << what;
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tool);
        PlayPrefix("accept", SlotTap("accept", s.slot) + 2);
        if (s.slot == 0) harness->StepSeconds(1.1);  // the pliers slide in after the zoom
        Node* tool = Level(s.tool);
        ASSERT_NE(tool, nullptr);
        inside(tool, s.tool);
        for (const std::string& t : s.targets) {
            Node* target = Level(kSkeleton + t);
            ASSERT_NE(target, nullptr) << t;
            const bool wasActive = target->ActiveSelf();
            target->SetActive(true);
            inside(target, t);
            EXPECT_FALSE(ItemHelper::IsOverlapping(&tool->Transform(), &target->Transform(), false)) << t;
            target->SetActive(wasActive);
        }
        Reboot();
    }
}

}  // namespace
