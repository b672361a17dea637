// The Red level's steps on the real game: the laser gun and the sprayer stopping and resuming
// their cards, the sprayer's smoke heads, the right peg waiting for the first peg's chain, the
// pastry bag snapping back after each of the first four creams and ending on the fifth, and a
// stray offer answer. Each test plays the level's walkthrough up to the step and then acts with
// the test harness's gestures.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "game/levels/Red/PastryBag.h"
#include "game/levels/Red/Sprayer.h"
#include "game/levels/Red/Step2Controller.h"
#include "game/levels/Red/Step4Controller.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/ui/UIManager.h"
#include "tests/e2e/GameBoot.h"

using engine::Node;
using MorviTransform::Red::PastryBag;
using MorviTransform::Red::Sprayer;
using MorviTransform::Red::Step2Controller;
using MorviTransform::Red::Step4Controller;

namespace {

const std::string kRun = "accept";

class RedSteps : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Red"); }

    template <class T>
    T* LevelComponent(const std::string& path) {
        Node* n = Level(path);
        return n ? n->GetComponent<T>() : nullptr;
    }
    engine::Vector2 Centre(const std::string& path) { return harness->CentreOf(Level(path)); }
    bool Shown(const std::string& path) {
        Node* n = Level(path);
        return n && n->ActiveInHierarchy();
    }
    std::string Playing(const std::string& path) {
        auto* view = LevelComponent<engine::SkeletonView>(path);
        engine::TrackEntry e = view ? view->AnimationState().GetCurrent(0) : engine::TrackEntry();
        return e ? e->AnimationName() : "";
    }
    // Presses the tool (its pivot follows the finger from the press) and carries it to `to` in
    // even steps; returns where the finger is.
    engine::Vector2 PickUpAndCarry(const std::string& tool, engine::Vector2 to, int frames = 12) {
        const engine::Vector2 at = harness->CentreOf(Level(tool));
        harness->Press(at);
        for (int i = 1; i <= frames; ++i) harness->Move(at + (to - at) * (static_cast<float>(i) / frames));
        return to;
    }
    engine::AudioSource* Sound() { return LevelComponent<engine::AudioSource>("~/Sound"); }
};

// Dropping the laser gun or the sprayer stops its loop, its effect and the card's input;
// picking it up again goes on with the same card.
TEST_F(RedSteps, DroppedToolsStopTheirCardAndPickingUpGoesOn) {
    struct Case {
        int slot;
        const char* tool;
        const char* card;
        const char* effect;
        const char* clip;
    };
    const std::vector<Case> cases = {
        {0, "~/Tools/LaserGun", "~/Character/Skeleton/Rope", "~/Tools/LaserGun/Ray", "red/Laser"},
        {2, "~/Tools/Sprayer", "~/Character/Skeleton/Mud", "~/Tools/Sprayer/Smoke", "red/Sprayer"},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        if (!first) Reboot();
        first = false;
        PlayPrefix(kRun, SlotTap(kRun, c.slot) + 1);
        StepUntilToolRests(c.tool);
        auto* card = LevelComponent<engine::ScratchProgress>(c.card);
        ASSERT_NE(card, nullptr);
        EXPECT_FALSE(Shown(c.effect));

        // Held over the card's left half: the loop plays, the effect shows, the card erases.
        const engine::Vector2 cardCentre = Centre(c.card);
        const engine::Vector2 left = cardCentre + engine::Vector2{-120, 0};
        engine::Vector2 at = PickUpAndCarry(c.tool, left);
        EXPECT_TRUE(Shown(c.effect));
        EXPECT_EQ(Sound()->clip().name(), c.clip);
        EXPECT_TRUE(Sound()->isPlaying());
        EXPECT_TRUE(Sound()->loop());
        for (int i = 0; i < 10; ++i) harness->Move(at = at + engine::Vector2{-8, 0});
        harness->Step(2);
        const float held = card->Progress();
        EXPECT_GT(held, 0.0f);

        // Dropped: silence, no effect, and the card no longer follows the finger.
        harness->Release(at);
        harness->Step(2);
        EXPECT_FALSE(Sound()->isPlaying());
        EXPECT_FALSE(Shown(c.effect));
        StepUntilToolRests(c.tool);
        const engine::Vector2 right = cardCentre + engine::Vector2{120, 0};
        harness->Press(right);
        for (int i = 0; i < 10; ++i) harness->Move(right + engine::Vector2{static_cast<float>(8 * i), 0});
        harness->Release(right);
        harness->Step(2);
        EXPECT_FLOAT_EQ(card->Progress(), held);

        // Picked up again over the other half: the same card goes on from where it was.
        at = PickUpAndCarry(c.tool, right);
        for (int i = 0; i < 10; ++i) harness->Move(at = at + engine::Vector2{8, 0});
        harness->Step(2);
        EXPECT_GT(card->Progress(), held);
        EXPECT_TRUE(Sound()->isPlaying());
        harness->Release(at);
        harness->Step(2);
    }
}

// While held, the smoke shows one head at a time, cycling 1, 2, 3, 1, ... every 0.2 s.
TEST_F(RedSteps, SprayerSmokeCyclesThroughItsThreeHeads) {
    PlayPrefix(kRun, SlotTap(kRun, 2) + 1);
    StepUntilToolRests("~/Tools/Sprayer");
    const engine::Vector2 at =
        PickUpAndCarry("~/Tools/Sprayer", Centre("~/Character/Skeleton/Mud") + engine::Vector2{0, -300});
    auto shownHead = [&] {
        int shown = 0, which = -1;
        for (int i = 1; i <= 3; ++i)
            if (Shown("~/Tools/Sprayer/Smoke/Head" + std::to_string(i))) {
                ++shown;
                which = i;
            }
        return shown == 1 ? which : -shown;
    };
    std::vector<int> seen;
    for (int i = 0; i < 7; ++i) {
        seen.push_back(shownHead());
        harness->Step(12);  // 0.2 s at the fixed 1/60 s step
    }
    harness->Release(at);
    ASSERT_GT(seen[0], 0);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i - 1] % 3 + 1) << "sample " << i;
}

TEST_F(RedSteps, RightPegComesOnlyAfterTheFirstPegsChain) {
    PlayPrefix(kRun, SlotTap(kRun, 1) + 1);
    StepUntilToolRests("~/Tools/LeftPeg");
    auto* step = LevelComponent<Step2Controller>("~/Steps/Step2");
    ASSERT_NE(step, nullptr);
    EXPECT_FALSE(Shown("~/Tools/RightPeg"));
    EXPECT_FALSE(Shown("~/Character/Skeleton/RightPegTarget"));
    EXPECT_TRUE(Shown("~/Character/Skeleton/LeftPegTarget"));
    EXPECT_TRUE(Shown("~/Character/Skeleton/LeftPegHint"));
    // Resting, untouched, the peg reaches nothing.
    harness->StepSeconds(2);
    EXPECT_EQ(step->PegAttached(), 0);

    // The right peg's target does not count while its peg is away, even under the left peg.
    Level("~/Character/Skeleton/RightPegTarget")
        ->Transform()
        .SetPosition(Level("~/Tools/LeftPeg")->Transform().position());
    harness->Step(2);
    EXPECT_EQ(step->PegAttached(), 0);
    EXPECT_FALSE(Shown("~/Character/Skeleton/RightPegTarget"));

    harness->Drag(Level("~/Tools/LeftPeg"), Level("~/Character/Skeleton/LeftPegTarget"), 20);
    EXPECT_EQ(step->PegAttached(), 1);
    EXPECT_FALSE(Shown("~/Tools/LeftPeg"));
    EXPECT_FALSE(Shown("~/Character/Skeleton/LeftPegTarget"));
    EXPECT_EQ(CurrentAnimation(), "hanging_clip2");
    // Through the whole of the first peg's animation the right peg stays away.
    while (CurrentAnimation() == "hanging_clip2") {
        ASSERT_FALSE(Shown("~/Tools/RightPeg"));
        harness->Step(1);
    }
    EXPECT_EQ(CurrentAnimation(), "idle3");
    EXPECT_EQ(PlaysOf("red/Peg").size(), 1u);
    EXPECT_TRUE(Shown("~/Tools/RightPeg"));
    StepUntilToolRests("~/Tools/RightPeg");
    EXPECT_TRUE(Shown("~/Character/Skeleton/RightPegHint"));

    // The second peg runs the long chain to "idle6" and completes the step.
    Level("~/Character/Skeleton/RightPegTarget")
        ->Transform()
        .SetPosition(Level("~/Tools/RightPeg")->Transform().position());
    harness->Step(1);
    EXPECT_EQ(step->PegAttached(), 2);
    EXPECT_EQ(CurrentAnimation(), "hanging_clip3");
    std::vector<std::string> chain;
    ASSERT_TRUE(harness->StepUntil(
        [&] {
            if (chain.empty() || chain.back() != CurrentAnimation()) chain.push_back(CurrentAnimation());
            return step->IsStepCompleted();
        },
        600));
    EXPECT_EQ(chain, (std::vector<std::string>{"hanging_clip3", "hanging_clip4", "hanging_clip5", "idle6"}));
    EXPECT_EQ(PlaysOf("red/Peg").size(), 4u);
    EXPECT_EQ(PlaysOf("red/Mask").size(), 2u);

    // A further report changes nothing.
    LevelComponent<MorviTransform::Red::Peg>("~/Tools/LeftPeg")->OnTargetReached.Raise();
    harness->Step(2);
    EXPECT_EQ(step->PegAttached(), 2);
    EXPECT_EQ(CurrentAnimation(), "idle6");
}

// Creams 1-4: the bag hides while its cream plays, then snaps back to its rest position and
// slides in again with the next spot; cream 5 ends the bag and its hit test.
TEST_F(RedSteps, PastryBagSnapsBackAfterFourCreamsAndEndsOnTheFifth) {
    PlayPrefix(kRun, SlotTap(kRun, 4) + 1);
    StepUntilToolRests("~/Tools/PastryBag");
    auto* bag = LevelComponent<PastryBag>("~/Tools/PastryBag");
    ASSERT_NE(bag, nullptr);
    const engine::Vector3 rest = bag->Transform().position();
    // Resting, untouched, the bag reaches no spot.
    harness->StepSeconds(2);
    EXPECT_EQ(bag->CurrentTargetIndex(), 0);
    for (int i = 0; i < PastryBag::kTargetCount; ++i) {
        SCOPED_TRACE("cream " + std::to_string(i + 1));
        const std::string spot = "~/Character/Skeleton/Spot" + std::to_string(i + 1);
        EXPECT_EQ(bag->CurrentTargetIndex(), i);
        for (int j = 1; j <= PastryBag::kTargetCount; ++j)
            EXPECT_EQ(Shown("~/Character/Skeleton/Spot" + std::to_string(j)), j == i + 1) << "spot " << j;
        EXPECT_TRUE(Shown("~/Character/Skeleton/SpotHint" + std::to_string(i + 1)));
        EXPECT_TRUE(Shown("~/Tutorials/BagHand"));

        harness->Drag(Level("~/Tools/PastryBag"), Level(spot), 20);
        EXPECT_FALSE(Shown("~/Tools/PastryBag"));
        EXPECT_FALSE(Shown(spot));
        EXPECT_EQ(Playing("~/Character/Skeleton/Cream"), PastryBag::CreamAnimation(i));
        EXPECT_EQ(PlaysOf("red/Pastry").size(), static_cast<std::size_t>(i + 1));
        ASSERT_TRUE(harness->StepUntil([&] { return bag->CurrentTargetIndex() == i + 1; }, 200));
        EXPECT_EQ(Playing("~/Character/Skeleton/Cream"), PastryBag::AfterCreamAnimation(i));
        if (i + 1 < PastryBag::kTargetCount) {
            // Back at its rest position, sliding in anew.
            EXPECT_TRUE(Shown("~/Tools/PastryBag"));
            StepUntilToolRests("~/Tools/PastryBag");
            EXPECT_NEAR(bag->Transform().position().x, rest.x, 0.5f);
            EXPECT_NEAR(bag->Transform().position().y, rest.y, 0.5f);
        }
    }
    // The fifth cream ends the bag: it stays hidden and hits nothing more, even put back over a
    // shown spot.
    harness->Step(30);
    EXPECT_FALSE(Shown("~/Tools/PastryBag"));
    EXPECT_EQ(Playing("~/Character/Skeleton/Cream"), "idle15");
    Level("~/Character/Skeleton/Spot5")->SetActive(true);
    Level("~/Tools/PastryBag")->SetActive(true);
    bag->Transform().SetPosition(Level("~/Character/Skeleton/Spot5")->Transform().position());
    harness->Step(3);
    EXPECT_EQ(bag->CurrentTargetIndex(), PastryBag::kTargetCount);
    EXPECT_EQ(PlaysOf("red/Pastry").size(), 5u);
    EXPECT_EQ(Playing("~/Character/Skeleton/Cream"), "idle15");
}

// An offer answer heard while no claw offer is open is not the claw's: nothing is marked watched.
// With the offer open, refusing completes the step at once; accepting runs the claw first.
TEST_F(RedSteps, ClawOfferAnswers) {
    PlayPrefix(kRun, SlotTap(kRun, 3));
    auto* step4 = LevelComponent<Step4Controller>("~/Steps/Step4");
    ASSERT_NE(step4, nullptr);
    UIScreenAdsTool::OnAcceptWatchAds.Raise();
    UIScreenAdsTool::OnRefuseWatchAds.Raise();
    harness->Step(10);
    EXPECT_FALSE(step4->IsWatchedAds());
    EXPECT_FALSE(step4->IsStepCompleted());
    EXPECT_EQ(PlaysOf("red/Crane").size(), 0u);

    struct Case {
        bool accept;
        bool completedAtOnce;
    };
    for (const Case& c : std::vector<Case>{{false, true}, {true, false}}) {
        SCOPED_TRACE(c.accept ? "accept" : "refuse");
        Reboot();
        PlayPrefix(kRun, SlotTap(kRun, 3) + 1);
        step4 = LevelComponent<Step4Controller>("~/Steps/Step4");
        auto* ads = UIManager::Instance()->GetScreen<UIScreenAdsTool>();
        ASSERT_TRUE(step4 && ads);
        ASSERT_TRUE(harness->StepUntil([&] { return ads->isShowing; }, 600));
        EXPECT_EQ(CurrentAnimation(), "idle8");
        (c.accept ? UIScreenAdsTool::OnAcceptWatchAds : UIScreenAdsTool::OnRefuseWatchAds).Raise();
        EXPECT_EQ(step4->IsStepCompleted(), c.completedAtOnce);
        EXPECT_EQ(step4->IsWatchedAds(), c.accept);
        harness->Step(2);
        EXPECT_FALSE(ads->isShowing);
        if (c.accept) {
            EXPECT_EQ(CurrentAnimation(), "crane2");
            ASSERT_TRUE(harness->StepUntil([&] { return step4->IsStepCompleted(); }, 300));
            EXPECT_EQ(CurrentAnimation(), "idle9");
            EXPECT_EQ(PlaysOf("red/Crane").size(), 2u);
        } else {
            EXPECT_EQ(CurrentAnimation(), "idle8");
            EXPECT_EQ(PlaysOf("red/Crane").size(), 1u);
        }
        // A second answer changes nothing.
        UIScreenAdsTool::OnAcceptWatchAds.Raise();
        harness->Step(2);
        EXPECT_EQ(step4->IsWatchedAds(), c.accept);
        EXPECT_EQ(CurrentAnimation(), c.accept ? "idle9" : "idle8");
        EXPECT_EQ(PlaysOf("red/Crane").size(), c.accept ? 2u : 1u);
    }
}

}  // namespace
