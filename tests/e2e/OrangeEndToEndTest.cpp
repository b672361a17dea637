// The Orange level played from its lobby tile to the finish screen through its walkthrough, on
// the real game (Init -> Loading -> Game), plus the tools' hit tests on the shipped layout, the
// battery dropped away from the mouth, and leaving the level through Home at random moments.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/anim/SkeletonView.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DragDropController.h"
#include "game/levels/Orange/Blood.h"
#include "game/levels/Orange/Hammer.h"
#include "game/levels/Orange/NeedleStepController.h"
#include "game/levels/Orange/TowelStepController.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/screens/lobby/UILevelItem.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/UIManager.h"
#include "platform/device/Device.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;
using MorviTransform::Orange::HammerStep::Hammer;
using MorviTransform::Orange::NeedleStep::NeedleStepController;
using MorviTransform::Orange::TowelStep::Blood;

namespace {

const std::string kRun = "default";

class OrangeEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Orange"); }

    Hammer* HammerTool() { return Level("~/Tools/Hammer")->GetComponent<Hammer>(); }
    std::vector<bool> BonesShown() {
        std::vector<bool> out;
        for (int i = 1; i <= Hammer::kBoneCount; ++i)
            out.push_back(Level("~/Character/Skeleton/Bones/Bone" + std::to_string(i))->ActiveSelf());
        return out;
    }
};

TEST_F(OrangeEndToEnd, TheWalkthroughReachesTheFinishScreen) {
    // The tile is listed, first of the lobby's levels, with the level's tool pictures.
    UIScreenLevelSelection* lobby = Screen<UIScreenLevelSelection>();
    ASSERT_FALSE(lobby->ListItemLevels().empty());
    EXPECT_EQ(lobby->ListItemLevels()[0]->LevelKey(), LevelKey::Orange);
    EXPECT_EQ(lobby->ListItemLevels()[0]->_avatar->sprite().name, "lobby/orange");

    WalkthroughPlayer player(walkthrough, *walkthrough.FindRun(kRun));
    ASSERT_EQ(player.Play(), WalkthroughPlayer::Status::Passed) << player.error();
    EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Orange);

    // Both stains are gone, five sews and six bones were counted, the hammer left for good.
    for (const char* stain : {"Blood1", "Blood2"})
        EXPECT_TRUE(
            Level(std::string("~/Character/Skeleton/Stains/") + stain)->GetComponent<Blood>()->IsClear())
            << stain;
    EXPECT_EQ(Level("~/Steps/Step3")->GetComponent<NeedleStepController>()->CurrentSewCount(), 5);
    EXPECT_EQ(HammerTool()->BoneFixed(), Hammer::kBoneCount);
    EXPECT_FALSE(Level("~/Tools/Hammer")->ActiveSelf());
    EXPECT_EQ(BonesShown(), std::vector<bool>(Hammer::kBoneCount, false));
    EXPECT_EQ(PlaysOf("orange/Sew").size(), 5u);
    EXPECT_EQ(PlaysOf("orange/Hammer").size(), 6u);

    // The character is back in full after the maze; the finish screen has adopted the level.
    EXPECT_FLOAT_EQ(Level("~/Character")->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
    EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
    Node* level = WalkthroughPlayer::LevelRoot();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Parent(), &Screen<FinishScreen>()->CharacterContainer()->GetNode());
    EXPECT_EQ(CurrentAnimation(), "final");
    engine::AudioSource* sound = Level("~/Sound")->GetComponent<engine::AudioSource>();
    EXPECT_EQ(sound->clip().name(), "orange/Finish");
    EXPECT_TRUE(sound->loop());
    EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f);
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(OrangeEndToEnd, TheTowelStepEndsOnlyWhenEveryStainIsClear) {
    PlayPrefix(kRun, SlotTap(kRun, 1) + 2);  // the slot tap and the first stain's rub
    auto* step =
        Level("~/Steps/Step2")->GetComponent<MorviTransform::Orange::TowelStep::TowelStepController>();
    Blood* first = Level("~/Character/Skeleton/Stains/Blood1")->GetComponent<Blood>();
    Blood* second = Level("~/Character/Skeleton/Stains/Blood2")->GetComponent<Blood>();
    EXPECT_TRUE(first->IsClear());
    EXPECT_FALSE(second->IsClear());
    harness->StepSeconds(2);
    EXPECT_EQ(step->BloodClear(), 1);
    EXPECT_FALSE(step->IsStepCompleted());
    EXPECT_TRUE(Level("~/Tools/Towel")->ActiveSelf());

    // The second stain reaches the threshold: the towel leaves and the step completes 1 s later.
    Level("~/Character/Skeleton/Stains/Blood2")
        ->GetComponent<engine::ScratchSurface>()
        ->SetErasedShare(0.96f);
    EXPECT_TRUE(second->IsClear());
    EXPECT_EQ(step->BloodClear(), 2);
    harness->StepSeconds(0.9);
    EXPECT_FALSE(step->IsStepCompleted());
    EXPECT_FALSE(Level("~/Tools/Towel")->ActiveSelf());  // slid out in 0.5 s and hidden
    harness->StepSeconds(0.2);
    EXPECT_TRUE(step->IsStepCompleted());
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(OrangeEndToEnd, EachSewHidesTheNeedleAndTheFifthEndsTheStep) {
    // The first sew: hidden for 0.9 s, then back at the left anchor with its picture turned.
    PlayPrefix(kRun, SlotTap(kRun, 2) + 2);
    Node* needle = Level("~/Tools/Needle");
    EXPECT_FALSE(needle->ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), "sew1");
    harness->StepSeconds(0.8);
    EXPECT_FALSE(needle->ActiveSelf());
    harness->StepSeconds(0.15);
    EXPECT_TRUE(needle->ActiveSelf());
    EXPECT_FLOAT_EQ(needle->Transform().position().x, Level("~/Tools/NeedleLeft")->Transform().position().x);
    EXPECT_NEAR(Level("~/Tools/Needle/Picture")->Transform().localEulerAngles().z, 315.0f, 1e-3f);
    ASSERT_TRUE(autoplay::Autoplay::BackToLobby());
    const std::size_t sewsBefore = PlaysOf("orange/Sew").size();

    // The fifth: no comeback; the eyes stop following 0.9 s after it and the step ends 0.6 s later.
    PlayPrefix(kRun, SlotTap(kRun, 2) + 6);
    needle = Level("~/Tools/Needle");
    auto* step = Level("~/Steps/Step3")->GetComponent<NeedleStepController>();
    Node* leftEye = Level("~/Character/Skeleton/Eyes/LeftEye");
    EXPECT_EQ(step->CurrentSewCount(), 5);
    EXPECT_EQ(CurrentAnimation(), "sew5");
    harness->StepSeconds(0.8);
    EXPECT_TRUE(leftEye->ActiveSelf());
    harness->StepSeconds(0.15);
    EXPECT_FALSE(leftEye->ActiveSelf());
    EXPECT_FALSE(needle->ActiveSelf());
    harness->StepSeconds(0.5);
    EXPECT_FALSE(step->IsStepCompleted());
    harness->StepSeconds(0.15);
    EXPECT_TRUE(step->IsStepCompleted());
    EXPECT_FALSE(needle->ActiveSelf());
    EXPECT_EQ(PlaysOf("orange/Sew").size() - sewsBefore, 5u);
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(OrangeEndToEnd, SlidingInAndRestingNeverStrike) {
    // The needle slides in and rests: no sew without the player.
    PlayPrefix(kRun, SlotTap(kRun, 2) + 1);
    StepUntilToolRests("~/Tools/Needle");
    harness->StepSeconds(2);
    EXPECT_EQ(Level("~/Steps/Step3")->GetComponent<NeedleStepController>()->CurrentSewCount(), 0);
    EXPECT_TRUE(Level("~/Tools/Needle")->ActiveSelf());
    EXPECT_TRUE(Level("~/Tutorials/NeedleHand")->ActiveSelf());
    ASSERT_TRUE(autoplay::Autoplay::BackToLobby());

    // The hammer slides in and rests at the right point, then (after the third bone) at the left
    // one: neither strikes the bone that shows.
    PlayPrefix(kRun, SlotTap(kRun, 3) + 1);
    StepUntilToolRests("~/Tools/Hammer");
    harness->StepSeconds(2);
    EXPECT_EQ(HammerTool()->BoneFixed(), 0);
    EXPECT_EQ(BonesShown(), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_FALSE(HammerTool()->IsPlayingAnimation());
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(OrangeEndToEnd, TheHammerTurnsAndRestsLeftAfterTheThirdBone) {
    PlayPrefix(kRun, SlotTap(kRun, 3) + 6);  // slot tap, then three drags and their waits
    StepUntilToolRests("~/Tools/Hammer");
    harness->StepSeconds(2);
    Hammer* hammer = HammerTool();
    EXPECT_EQ(hammer->BoneFixed(), 3);
    EXPECT_EQ(BonesShown(), (std::vector<bool>{false, false, false, true, false, false}));
    const auto rest = Level("~/Tools/Hammer")->Transform().position();
    const auto left = Level("~/Tools/HammerLeft")->Transform().position();
    EXPECT_NEAR(rest.x, left.x, 1e-3f);
    EXPECT_NEAR(rest.y, left.y, 1e-3f);
    EXPECT_NEAR(Level("~/Tools/Hammer/Picture")->Transform().localEulerAngles().y, 180.0f, 1e-3f);
    EXPECT_EQ(CurrentAnimation(), "idle6");
}

TEST_F(OrangeEndToEnd, BatteryDroppedAwayFromTheMouthReturnsWithItsHint) {
    PlayPrefix(kRun, SlotTap(kRun, 4) + 1);
    StepUntilToolRests("~/Tools/Battery");
    Node* battery = Level("~/Tools/Battery");
    const auto rest = battery->Transform().position();
    EXPECT_TRUE(Level("~/Tutorials/BatteryHand")->ActiveSelf());

    const engine::Vector2 from = support::GameHarness::CentreOf(battery);
    harness->Press(from);
    harness->Move({from.x - 100, from.y + 60});
    harness->Move({from.x - 300, from.y + 120});
    EXPECT_EQ(CurrentAnimation(), "pin1");
    EXPECT_FALSE(Level("~/Tutorials/BatteryHand")->ActiveSelf());
    EXPECT_EQ(Level("~/Sound")->GetComponent<engine::AudioSource>()->clip().name(), "orange/Oh");
    harness->Release({from.x - 300, from.y + 120});
    harness->Step(2);
    EXPECT_FLOAT_EQ(battery->Transform().position().x, rest.x);
    EXPECT_FLOAT_EQ(battery->Transform().position().y, rest.y);
    EXPECT_TRUE(battery->ActiveSelf());
    EXPECT_TRUE(Level("~/Tutorials/BatteryHand")->ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), "idle10");
    EXPECT_FALSE(Level("~/Sound")->GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(OrangeEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly({kRun, 20261227u, 6, "orange/"});
}

}  // namespace
