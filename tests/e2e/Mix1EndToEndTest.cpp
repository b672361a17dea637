// The Mix1 level played from the lobby tile to the finish screen through its walkthroughs, on the
// real game (Init -> Loading -> Game): both offer answers, the finale's length, a late second
// completion of a step, and leaving the level through Home at random moments of every step.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/anim/SkeletonView.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Mix1/PastryBag.h"
#include "game/levels/Mix1/Step5Controller.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIItemTool.h"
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

namespace {

constexpr double kFrame = 1.0 / 60.0;

class Mix1EndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Mix1"); }

    static MorviTransform::StepController* Step(int index) {
        return Level("~/Steps/Step" + std::to_string(index))->GetComponent<MorviTransform::StepController>();
    }
};

// ---- the two answers ----------------------------------------------------------------------------

TEST_F(Mix1EndToEnd, BothOfferAnswersReachTheFinishScreen) {
    struct Case {
        const char* run;
        bool accepted;
        const char* crane;
        const char* final;
    };
    const std::vector<Case> cases = {
        {"accept", true, "crane2", "final2"},
        {"refuse", false, "crane", "final"},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        if (!first) Reboot();
        first = false;
        WalkthroughPlayer player(walkthrough, *walkthrough.FindRun(c.run));
        std::vector<std::string> offers;
        bool adsShowing = false, rightMarkerShown = false, mazeShown = false;
        double finaleAt = -1, finishAt = -1, mazeGoneAt = -1;
        while (player.Frame()) {
            auto* ads = Screen<UIScreenAdsTool>();
            if (ads->isShowing && !adsShowing) offers.push_back(ads->ItemImage()->sprite().name);
            adsShowing = ads->isShowing;
            if (Node* marker = Level("~/Character/Skeleton/RightEyeMarker"); marker && marker->ActiveSelf())
                rightMarkerShown = true;
            const auto& a = player.animations();
            if (finaleAt < 0 && !a.empty() && a.back() == c.final) finaleAt = engine::Time::time();
            if (finishAt < 0 && Screen<FinishScreen>()->isShowing) finishAt = engine::Time::time();
            Node* maze = Level("~/Maze");
            if (maze && maze->ActiveSelf()) mazeShown = true;
            if (mazeShown && mazeGoneAt < 0 && maze && !maze->ActiveSelf()) mazeGoneAt = engine::Time::time();
        }
        ASSERT_TRUE(player.passed()) << player.error();

        // One offer, with the pastry bag's picture; the right eye only with it accepted.
        EXPECT_EQ(offers, (std::vector<std::string>{"mix1/offer_bag"}));
        EXPECT_EQ(rightMarkerShown, c.accepted);
        const auto& played = player.animations();
        EXPECT_EQ(std::count(played.begin(), played.end(), "cream2"), c.accepted ? 1 : 0);
        auto crane = std::find(played.begin(), played.end(), c.crane);
        ASSERT_NE(crane, played.end());
        EXPECT_EQ(*(crane + 1), c.final);
        EXPECT_EQ(Level("~/Steps/Step5")->GetComponent<MorviTransform::Mix1::Step5Controller>()->IsWatchAds(),
                  c.accepted);

        // The level ends 9.6 s after the finale starts; the finale's music pause comes after the
        // maze has given the music back, and holds.
        ASSERT_GE(finaleAt, 0);
        EXPECT_NEAR(finishAt - finaleAt, 9.6, kFrame + 1e-6);
        ASSERT_GE(mazeGoneAt, 0);
        EXPECT_GT(finaleAt, mazeGoneAt + 0.9);
        harness->StepSeconds(2);
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f);
        EXPECT_EQ(CurrentAnimation(), c.final);
        engine::AudioSource* sound = Level("~/Sound")->GetComponent<engine::AudioSource>();
        EXPECT_EQ(sound->clip().name(), "mix1/Final");
        EXPECT_TRUE(sound->loop());
        EXPECT_TRUE(sound->isPlaying());

        // The finish screen has adopted the level; the level's screens are gone.
        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenAdsTool>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        Node* level = WalkthroughPlayer::LevelRoot();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->Parent(), &Screen<FinishScreen>()->CharacterContainer()->GetNode());
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Mix1);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(Mix1EndToEnd, TheLobbyTilePlaysTheLevelWithItsToolPictures) {
    UIScreenLevelSelection* lobby = Screen<UIScreenLevelSelection>();
    int mix1 = -1, ufo = -1;
    for (const auto& item : lobby->ListItemLevels()) {
        if (item && item->LevelKey() == LevelKey::Mix1) {
            mix1 = item->GetNode().GetSiblingIndex();
            EXPECT_EQ(item->_avatar->sprite().name, "lobby/mix1");
        }
        if (item && item->LevelKey() == LevelKey::UFO) ufo = item->GetNode().GetSiblingIndex();
    }
    ASSERT_GE(mix1, 0) << "no Mix1 tile in the lobby";
    // The sorting table puts Mix1 (place 3) before UFO (place 10).
    if (ufo >= 0) EXPECT_LT(mix1, ufo);
    PlayPrefix("accept", 1);
    EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Mix1);
    ASSERT_NE(WalkthroughPlayer::LevelRoot(), nullptr);
    EXPECT_EQ(WalkthroughPlayer::LevelRoot()->Name(), "Mix1");
    const auto& slots = Screen<UIScreenTools>()->ToolList();
    ASSERT_EQ(slots.size(), 5u);
    const char* icons[] = {"mix1/tool_torch", "mix1/tool_hammer", "mix1/tool_towel", "mix1/tool_bowl",
                           "mix1/tool_bag"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(slots[i]->GetNode().Find("Icon")->GetComponent<engine::Image>()->sprite().name, icons[i])
            << i;
}

// ---- completing twice ---------------------------------------------------------------------------

TEST_F(Mix1EndToEnd, ALateSecondCompletionOfAStepChangesNothing) {
    // Step 1 is done and step 2 plays: completing step 1 again neither skips step 2 nor marks it.
    PlayPrefix("accept", SlotTap("accept", 1) + 1);
    ASSERT_TRUE(Step(1)->IsStepCompleted());
    ASSERT_FALSE(Step(2)->IsStepCompleted());
    const UIItemTool::ToolState slot2 = Screen<UIScreenTools>()->ToolList()[1]->State();
    ASSERT_NE(slot2, UIItemTool::ToolState::Done);
    Step(1)->CompleteStep();
    harness->Step(5);
    EXPECT_FALSE(Step(2)->IsStepCompleted());
    EXPECT_EQ(Screen<UIScreenTools>()->ToolList()[1]->State(), slot2);
    EXPECT_FALSE(Screen<FinishScreen>()->isShowing);

    // The whole run still ends once, on the finish screen; a late completion of the last step
    // after it does not finish the level again.
    harness->Logs().Clear();
    autoplay::WalkRun rest = *walkthrough.FindRun("accept");
    rest.steps.erase(rest.steps.begin(),
                     rest.steps.begin() + static_cast<std::ptrdiff_t>(SlotTap("accept", 1) + 1));
    rest.name = "accept (from step 2)";
    auto& expected = rest.expect.animations;
    expected.erase(expected.begin(), std::find(expected.begin(), expected.end(), "hammer"));
    WalkthroughPlayer player(walkthrough, rest);
    ASSERT_EQ(player.Play(), WalkthroughPlayer::Status::Passed) << player.error();
    Node* level = WalkthroughPlayer::LevelRoot();
    Step(5)->CompleteStep();
    harness->StepSeconds(2);
    EXPECT_EQ(WalkthroughPlayer::LevelRoot(), level);
    EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

// ---- leaving the level --------------------------------------------------------------------------

TEST_F(Mix1EndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly({"accept", 30301u, 11, "mix1/", 90});
    ExpectHomeAtRandomMomentsLeavesCleanly({"refuse", 30302u, 11, "mix1/", 90});
}

}  // namespace
