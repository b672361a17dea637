// The PinkiDoll level played from the lobby tile to the finish screen through its walkthroughs, on
// the real game, and left through Home at random moments of each step; where its tools and targets
// lie on the screen; and the edge cases of its x-ray lamp glue and its claw step with the offer.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/autoplay/Autoplay.h"
#include "game/core/companion/MorviStepAds.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/PinkiDoll/PinkiDollController.h"
#include "game/levels/PinkiDoll/Step5Claw.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIItemTool.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/screens/lobby/UILevelItem.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/UIManager.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;

namespace {

class PinkiDollEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("PinkiDoll"); }
    UIItemTool::ToolState SlotState(int slot) { return Screen<UIScreenTools>()->ToolList()[slot]->State(); }
    const std::string sk = "~/Companion/Character/Skeleton/";
};

// The names the character played from the first claw animation of step 5 on.
std::vector<std::string> ClawNames(const std::vector<std::string>& played) {
    auto from = std::find(played.begin(), played.end(), "crane5");
    return {from, played.end()};
}

TEST_F(PinkiDollEndToEnd, BothOfferAnswersReachTheFinishScreen) {
    struct Case {
        const char* run;
        bool accepted;
        std::vector<std::string> claw;  // from "crane5" on, in order
        const char* crane;
        const char* finale;
        std::vector<std::string> beforeDone;  // played between the answer and step 5's completion
    };
    const std::vector<Case> cases = {
        {"accept",
         true,
         {"crane5", "idle11", "crane6", "crane7", "idle13", "crane8", "crane4", "final2"},
         "crane4",
         "final2",
         {"crane7", "idle13", "crane8"}},
        {"refuse", false, {"crane5", "idle11", "crane6", "crane3", "final"}, "crane3", "final", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        double doneAt = -1;
        std::size_t playedAtAnswer = 0, playedAtDone = 0;
        const RunEnd end =
            PlayToTheEnd(c.run, {c.crane, c.finale, "crane8"}, [&](const WalkthroughPlayer& player) {
                // The answer's own reaction starts in the frame that hides the offer.
                if (Screen<UIScreenAdsTool>()->isShowing) playedAtAnswer = player.animations().size();
                if (doneAt < 0 && Screen<UIScreenTools>()->ToolList().size() == 5 &&
                    SlotState(4) == UIItemTool::ToolState::Done) {
                    doneAt = engine::Time::time();
                    playedAtDone = player.animations().size();
                }
            });
        ASSERT_TRUE(end.passed);

        EXPECT_EQ(end.watched.offers, (std::vector<std::string>{"pinkidoll/offer_wings"}));
        const auto& played = end.played;
        EXPECT_EQ(ClawNames(played), c.claw);
        EXPECT_EQ(Step5Claw::IsClickAds, c.accepted);
        for (const char* once : {"smile", "sew", "comb", "open_eye2", "crane5", "crane6"})
            EXPECT_EQ(std::count(played.begin(), played.end(), once), 1) << once;

        // Step 5: a refusal completes it 0.45 s after the answer; an accepted offer first needs the
        // second claw run, and completes 0.45 s after "crane8" (1.6 s) ends.
        ASSERT_GE(doneAt, 0);
        ASSERT_GE(end.answerAt, 0);
        EXPECT_EQ(std::vector<std::string>(played.begin() + static_cast<std::ptrdiff_t>(playedAtAnswer),
                                           played.begin() + static_cast<std::ptrdiff_t>(playedAtDone)),
                  c.beforeDone);
        if (c.accepted)
            EXPECT_NEAR(doneAt - end.Shown("crane8"), 1.6 + 0.45, 0.05);
        else
            EXPECT_NEAR(doneAt - end.answerAt, 0.45, 0.05);

        Node* companion = ExpectCompanionOnTheFinishScreen(c.finale, 300, 0.8f);
        ASSERT_NE(companion, nullptr);
        EXPECT_NE(companion->GetComponent<PinkiDollController>(), nullptr);

        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::PinkiDoll);
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f);
        // The final 0.2 s after the crane (2.0 s); its sound with it; the finish 7 s later.
        const double finalAt = end.Shown(c.finale);
        EXPECT_NEAR(finalAt - end.Shown(c.crane), 2.0 + 0.2, 0.05);
        ExpectFinalThenFinish("pinkidoll/Final", finalAt, end.finishAt, 7.0);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(PinkiDollEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {"accept", 20261239u, 6, "pinkidoll/", 45, PressMoments::FirstAndLast});
}

TEST_F(PinkiDollEndToEnd, TheLobbyTilePlaysTheLevelWithItsToolPictures) {
    ExpectTileOpensLevelWithIcons(LevelKey::PinkiDoll, "lobby/pinkidoll", "accept",
                                  {"pinkidoll/tool_sponge", "pinkidoll/tool_needle", "pinkidoll/tool_comb",
                                   "pinkidoll/tool_lamp", "pinkidoll/tool_claw"});
}

// The places the player must reach, measured on the running level after each step's zoom: inside
// the screen, clear of the top band and of the tool bar and banner strip at the bottom, and no tool
// resting on its target.
TEST_F(PinkiDollEndToEnd, ToolsAndTargetsLieWhereThePlayerCanReachThem) {
    ExpectStepsReachableFromBoot("PinkiDoll", "refuse",
                                 {
                                     {0, {"~/Group1/Sponge"}, {sk + "Mud"}},
                                     {1, {"~/Group2/Needle"}, {sk + "Tear"}},
                                     {2, {"~/Group3/Comb"}, {sk + "Hair"}},
                                     {3, {"~/Group4/Lamp"}, {sk + "Shoulder"}},
                                     {4, {"~/Part5/ButtonOn"}, {}},  // the claw button
                                 });
}

// ---- step edge cases ------------------------------------------------------------------------------

class PinkiDollSteps : public PinkiDollEndToEnd {
public:
    // Plays the refuse run to the moment the slot's tool can be taken.
    void PlayTo(int slot) {
        PlayPrefix("refuse", SlotTap("refuse", slot) + 2);
        harness->StepSeconds(0.3);
    }
    // How far the lamp is carried for its lens to land on the shoulder.
    engine::Vector2 OntoTheShoulder() { return Centre(sk + "Shoulder") - Centre(kLamp + "/Lens"); }
    // The animations of the character, each once in turn, over `seconds`.
    void Watch(double seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            harness->StepSeconds(1.0 / 60);
            const std::string now = CurrentAnimation();
            if (seen.empty() || seen.back() != now) seen.push_back(now);
        }
    }
    PinkiDollController* Companion() { return Level("~/Companion")->GetComponent<PinkiDollController>(); }
    Step5Claw* Claw() { return Level("~/Steps/Step5")->GetComponent<Step5Claw>(); }
    float Part5Alpha() { return Level("~/Part5")->GetComponent<engine::CanvasGroup>()->alpha(); }

    const std::string kLamp = "~/Group4/Lamp";
    std::vector<std::string> seen;
};

// While the lamp is held the x-ray shows, the claw rail fades and the doll shuts her eyes; a drop
// before the lamp reaches the shoulder brings back "idle6" and the lamp can be taken again. At the
// shoulder the lamp hides (it loses its press): neither the pointer-up nor a drop that still
// reaches the glue replaces "open_eye2", and its end completes step 4 once.
TEST_F(PinkiDollSteps, TheLampsDropRestoresTheIdleOnlyBeforeItsAction) {
    PlayTo(3);
    PinkiDollController* glue = Companion();
    ASSERT_NE(glue, nullptr);
    EXPECT_EQ(Part5Alpha(), 0.0f) << "the rail leaves when the lamp's step begins";

    struct Case {
        const char* name;
        bool ontoTheShoulder;
        std::string afterRelease;
        std::string afterDirectDrop;
    };
    const std::vector<Case> cases = {
        {"dropped before the action", false, "idle6", "idle6"},
        {"dropped after the action", true, "open_eye2", "open_eye2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CarryBy(kLamp, c.ontoTheShoulder ? OntoTheShoulder() : engine::Vector2{-60, 120});
        if (!c.ontoTheShoulder) {
            EXPECT_EQ(CurrentAnimation(), "close_eye7");
            EXPECT_TRUE(Shown(sk + "Bone"));
            EXPECT_EQ(Part5Alpha(), 0.0f);
        } else {
            EXPECT_FALSE(Shown(kLamp)) << "the lamp hides at the shoulder";
            EXPECT_FALSE(Shown(sk + "Bone"));
            EXPECT_EQ(Part5Alpha(), 1.0f);
            EXPECT_TRUE(glue->IsDone());
        }
        harness->Release(pointer);
        EXPECT_EQ(CurrentAnimation(), c.afterRelease);
        glue->OnDropItem();  // a drop reaching the glue
        EXPECT_EQ(CurrentAnimation(), c.afterDirectDrop);
        harness->StepSeconds(0.5);  // the lamp glides home
    }
    glue->PlayAnimationStep4();  // a second action
    EXPECT_EQ(CurrentAnimation(), "open_eye2");
    harness->StepSeconds(1.0);
    EXPECT_EQ(SlotState(3), UIItemTool::ToolState::Done);
    EXPECT_EQ(SlotState(4), UIItemTool::ToolState::Locked);
    harness->StepSeconds(2.5);
    EXPECT_EQ(SlotState(4), UIItemTool::ToolState::Unlocked);
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

// How the offer's answer ends the claw step: a refusal, or an offer already taken in this level
// (the offer then answers "closed" at once and shows nothing), completes it 0.45 s after the
// answer; an accepted offer plays the second run and waits for its button. Each claw button and
// the answer act on their first call only.
TEST_F(PinkiDollSteps, TheOfferAnswerEndsTheClawStep) {
    enum class Answer { Refuse, AlreadyTaken, Accept };
    struct Case {
        const char* name;
        Answer answer;
        bool clickAds;
        std::vector<std::string> afterAnswer;  // played from the answer to the completion
    };
    const std::vector<Case> cases = {
        {"refused", Answer::Refuse, false, {}},
        {"an offer taken before in this level", Answer::AlreadyTaken, false, {}},
        {"accepted", Answer::Accept, true, {"crane7", "idle13", "crane8"}},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            Reboot();
            walkthrough = LoadWalkthrough("PinkiDoll");
        }
        first = false;
        Step5Claw::IsClickAds = !c.clickAds;  // a value left from an earlier play
        PlayTo(4);
        Step5Claw* claw = Claw();
        auto* offer = Level("~/Offer")->GetComponent<MorviStepAds>();
        ASSERT_TRUE(harness->StepUntil([&] { return Shown("~/Part5/ButtonOn"); }, 240));
        if (c.answer == Answer::AlreadyTaken) MorviStepAds::IsUsed = true;
        const std::size_t clicks = PlaysOf("pinkidoll/Click01").size();
        const std::size_t taps = PlaysOf("pinkidoll/Click05").size();
        seen.clear();
        harness->Tap(Level("~/Part5/ButtonOn"));
        EXPECT_FALSE(Shown("~/Part5/ButtonOn")) << "a tapped claw button leaves";
        claw->OnClickClaw1();  // a second tap
        Watch(1.6 + 0.9);
        EXPECT_EQ(seen, (std::vector<std::string>{"crane6"})) << "the offer waits 1 s after crane6";
        EXPECT_FALSE(Screen<UIScreenAdsTool>()->isShowing);
        seen.clear();
        if (c.answer == Answer::AlreadyTaken) {
            // The offer is asked 1 s after crane6 (0.1 s from here) and answers "closed" at once.
            Watch(0.1 + 0.4);
            EXPECT_FALSE(Screen<UIScreenAdsTool>()->isShowing) << "a taken offer shows nothing";
            EXPECT_EQ(SlotState(4), UIItemTool::ToolState::Unlocked) << "too early";
            Watch(0.1);
        } else {
            Watch(0.2);
            ASSERT_TRUE(Screen<UIScreenAdsTool>()->isShowing);
            if (c.answer == Answer::Refuse) {
                offer->OnRefuseWatchAds();
                claw->OnClickAds();  // a second, contrary answer
            } else {
                offer->OnAcceptWatchAds();
                claw->OnCloseAds();
            }
            EXPECT_EQ(Step5Claw::IsClickAds, c.clickAds);
            if (c.answer == Answer::Accept) {
                Watch(4.0);
                EXPECT_EQ(SlotState(4), UIItemTool::ToolState::Unlocked)
                    << "the second run waits for its button";
                ASSERT_TRUE(Shown("~/Part5/ButtonOnAds"));
                harness->Tap(Level("~/Part5/ButtonOnAds"));
                claw->OnClickClawAds();  // a second tap
                Watch(1.6 + 0.4);
            } else {
                Watch(0.4);
            }
            EXPECT_EQ(SlotState(4), UIItemTool::ToolState::Unlocked) << "too early";
            Watch(0.1);
        }
        EXPECT_EQ(Step5Claw::IsClickAds, c.clickAds);
        EXPECT_EQ(SlotState(4), UIItemTool::ToolState::Done);
        const std::vector<std::string> expected = c.afterAnswer;
        std::vector<std::string> actions;
        for (const std::string& name : seen)
            if (name != "crane6") actions.push_back(name);  // the pose crane6 left
        EXPECT_EQ(actions, expected);
        EXPECT_EQ(PlaysOf("pinkidoll/Click01").size() - clicks, c.answer == Answer::Accept ? 4u : 2u)
            << "each claw run's two events";
        EXPECT_EQ(PlaysOf("pinkidoll/Click05").size() - taps, c.answer == Answer::Accept ? 2u : 1u)
            << "one click per claw button";
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

// The step's waits are bound to it: leaving in the second before the offer, or in the 0.45 s
// before the completion, leaves no offer, no completion and no claw sound behind.
TEST_F(PinkiDollSteps, LeavingDuringTheClawWaitsLeavesNothingBehind) {
    struct Case {
        const char* name;
        double afterTap;  // seconds after the first claw button's tap
        bool refuseFirst;
    };
    const std::vector<Case> cases = {{"in the wait before the offer", 1.6 + 0.5, false},
                                     {"in the wait before the completion", 0.2, true}};
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            Reboot();
            walkthrough = LoadWalkthrough("PinkiDoll");
        }
        first = false;
        PlayTo(4);
        ASSERT_TRUE(harness->StepUntil([&] { return Shown("~/Part5/ButtonOn"); }, 240));
        harness->Tap(Level("~/Part5/ButtonOn"));
        if (c.refuseFirst) {
            ASSERT_TRUE(harness->StepUntil([] { return Screen<UIScreenAdsTool>()->isShowing; }, 240));
            Level("~/Offer")->GetComponent<MorviStepAds>()->OnRefuseWatchAds();
        }
        harness->StepSeconds(c.afterTap);
        EXPECT_FALSE(Screen<UIScreenAdsTool>()->isShowing);
        ASSERT_TRUE(autoplay::Autoplay::BackToLobby());
        const std::size_t plays = engine::AudioRecorder::Calls(engine::AudioCallKind::Play).size();
        const std::size_t vibrations = Vibrations();
        harness->StepSeconds(3.0);
        EXPECT_FALSE(Screen<UIScreenAdsTool>()->isShowing) << "no offer after leaving";
        EXPECT_FALSE(Screen<FinishScreen>()->isShowing);
        const auto calls = engine::AudioRecorder::Calls(engine::AudioCallKind::Play);
        for (std::size_t i = plays; i < calls.size(); ++i)
            EXPECT_NE(calls[i].clip.rfind("pinkidoll/", 0), 0u) << calls[i].clip << " played after leaving";
        EXPECT_EQ(Vibrations(), vibrations);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

}  // namespace
