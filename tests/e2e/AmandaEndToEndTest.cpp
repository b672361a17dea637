// The Amanda monster level played from its lobby tile through the judge to the finish screen, on
// the real game (Init -> Loading -> Game): the perfect, nice and bad walkthroughs, the lower jaw's
// second chance taken, the places of what the player touches, and leaving through Home at random
// moments of each step.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonView.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SkeletonData.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/monster/AmandaLevelController.h"
#include "game/levels/Amanda/AmandaStepLowerJaw.h"
#include "game/levels/Amanda/AmandaStepLowerJaw2.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenProgress.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/ui/UIManager.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using GrellTransform::JudgeType;
using GrellTransform::LevelState;

namespace {

class AmandaEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Amady"); }

    static GrellTransform::AmandaLevelController* Controller() {
        engine::Node* root = WalkthroughPlayer::LevelRoot();
        return root ? root->GetComponent<GrellTransform::AmandaLevelController>() : nullptr;
    }
    // The attachment a slot of the monster's rig shows now ("" for none).
    std::string SlotShows(const std::string& slot) const {
        engine::SkeletonView* view = Character();
        if (!view) return "?";
        const engine::Skeleton& rig = view->Skeleton();
        const int index = rig.Data()->FindSlot(slot);
        if (index < 0) return "?";
        const engine::AttachmentData* a = rig.ShownAttachment(static_cast<std::size_t>(index));
        return a ? a->name : "";
    }
    float SlotAlpha(const std::string& slot) const {
        engine::SkeletonView* view = Character();
        const int index = view ? view->Skeleton().Data()->FindSlot(slot) : -1;
        return index < 0 ? -1 : view->Skeleton().Slots()[static_cast<std::size_t>(index)].color.a;
    }

    // Plays a run to its end and keeps the pictures of the offers it was shown, in order.
    std::vector<std::string> PlayRecordingOffers(const WalkRun& run) {
        WalkthroughPlayer player(walkthrough, run);
        const Watched w = PlayWatching(player);
        EXPECT_TRUE(player.passed()) << player.error();
        animations = player.animations();
        return w.offers;
    }

    std::vector<std::string> animations;
};

constexpr const char* kUpperOffer = "amanda/offer_upper_jaw";
constexpr const char* kLowerOffer = "amanda/offer_lower_jaw";

// ---- the three walkthroughs through the judge ---------------------------------------------------

TEST_F(AmandaEndToEnd, EachRunIsJudgedByItsFailedStepsAndReachesTheFinishScreen) {
    struct Case {
        const char* run;
        JudgeType judge;
        std::vector<std::string> offers;
        bool upperJawNew;  // "door" played
        bool brokenJaw;    // the hammer loosened the old lower jaw, nothing repaired it
    };
    const std::vector<Case> cases = {
        // Every offer accepted: the second chance is skipped, so its offer never shows.
        {"perfect", JudgeType::Perfect, {kUpperOffer, kLowerOffer}, true, false},
        {"nice", JudgeType::Nice, {kUpperOffer, kLowerOffer}, false, false},
        // The lower jaw refused twice: both steps count, and the broken jaw stays on the monster.
        {"bad", JudgeType::Bad, {kUpperOffer, kLowerOffer, kLowerOffer}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const WalkRun* run = FreshRun(c.run);
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(PlayRecordingOffers(*run), c.offers);

        auto* level = Controller();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->GetJudgeType(), c.judge);
        EXPECT_EQ(level->CurrentState(), LevelState::Finish);
        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenProgress>()->isShowing);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Amady);

        EXPECT_EQ(std::count(animations.begin(), animations.end(), "door"), c.upperJawNew ? 1 : 0);
        EXPECT_EQ(Shown("~/Monster/LowerJawBroken"), c.brokenJaw);
        EXPECT_EQ(Shown("~/Monster/NormalLowerJaw"), !c.brokenJaw);
        // What the rig shows at the end: the made-over parts, the old ones where an offer was
        // refused; a repaired lower jaw is the picture over the rig, whose own jaw has dropped out.
        EXPECT_EQ(SlotShows("jaw_upper"), c.upperJawNew ? "jaw_upper_new" : "jaw_upper_old");
        EXPECT_EQ(SlotShows("jaw_lower"), c.brokenJaw ? "jaw_lower_old" : "");
        EXPECT_EQ(SlotShows("face"), "face_new");
        EXPECT_EQ(SlotShows("arm_r"), "arm_r");
        EXPECT_EQ(SlotShows("arm_l"), "arm_l");
        EXPECT_EQ(SlotAlpha("stains_body"), 0.0f);
        EXPECT_EQ(SlotAlpha("stains_head"), 0.0f);
        // The tools are put away, the new shirt stays on.
        EXPECT_FALSE(Shown("~/Tools/Chisel"));
        EXPECT_FALSE(Shown("~/Tools/Spray"));
        EXPECT_TRUE(Shown("~/Monster/YellowShirt"));
        EXPECT_FALSE(Shown("~/Monster/YellowShirt/Card"));
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

// The lower jaw refused and its second chance taken: "door3" repairs the jaw the hammer loosened,
// and the judge counts neither jaw step.
TEST_F(AmandaEndToEnd, TheSecondChanceAcceptedRepairsTheJawAndClearsBothSteps) {
    const WalkRun* run = walkthrough.FindRun("second-chance");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(PlayRecordingOffers(*run), (std::vector<std::string>{kUpperOffer, kLowerOffer, kLowerOffer}));
    EXPECT_EQ(std::count(animations.begin(), animations.end(), "door2"), 0);
    EXPECT_EQ(std::count(animations.begin(), animations.end(), "door3"), 1);
    auto* level = Controller();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetJudgeType(), JudgeType::Perfect);
    EXPECT_TRUE(Level("~/Steps/LowerJaw")->GetComponent<AmandaStepLowerJaw>()->IsSuccess);
    EXPECT_TRUE(Level("~/Steps/LowerJaw2")->GetComponent<AmandaStepLowerJaw2>()->IsSuccess);
    EXPECT_FALSE(Shown("~/Monster/LowerJawBroken"));
    EXPECT_TRUE(Shown("~/Monster/NormalLowerJaw"));
    EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

// The first monster finish of a session offers the rate popup over the finish screen; going back
// to the lobby closes it first. Later finishes offer none.
TEST_F(AmandaEndToEnd, BackToTheLobbyClosesTheRatePopupOfTheFirstFinish) {
    for (const char* name : {"perfect", "nice"}) {
        SCOPED_TRACE(name);
        const WalkRun* run = walkthrough.FindRun(name);
        ASSERT_NE(run, nullptr);
        WalkthroughPlayer player(walkthrough, *run);
        ASSERT_EQ(player.Play(), WalkthroughPlayer::Status::Passed) << player.error();
        EXPECT_EQ(autoplay::Autoplay::RateUsShowing(), std::string(name) == "perfect");
        ASSERT_TRUE(autoplay::Autoplay::BackToLobby());
        EXPECT_FALSE(autoplay::Autoplay::RateUsShowing());
        EXPECT_TRUE(autoplay::Autoplay::LobbyShowing());
    }
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

// ---- the rig against the step timings ----------------------------------------------------------

// Each animation a step plays ends within the time the step gives it before its next action, so
// nothing is cut off; the lower jaw is out of the rig before the repaired picture shows at 3.5 s.
TEST_F(AmandaEndToEnd, EveryAnimationFitsItsStepsSchedule) {
    const engine::SkeletonData* rig = engine::Assets::Skeleton("amanda");
    ASSERT_NE(rig, nullptr);
    struct Case {
        const char* animation;
        float window;  // seconds from its start to the step's next change
    };
    const std::vector<Case> cases = {
        {"coca", 6.0f},           {"door", 5.5f},           {"door2", 6.0f},          {"door3", 6.0f},
        {"hammer_right_1", 1.1f}, {"hammer_right_2", 1.1f}, {"hammer_right_3", 4.5f}, {"hammer_left_4", 1.1f},
        {"hammer_left_5", 1.1f},  {"hammer_left_6", 4.5f},  {"face_new", 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        const engine::AnimationData* a = rig->FindAnimation(c.animation);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->loopSafe);
        EXPECT_LE(a->duration, c.window);
        EXPECT_LE(a->LastKeyTime(), a->duration);
    }
    const int jaw = rig->FindSlot("jaw_lower");
    for (const char* name : {"door2", "door3"}) {
        SCOPED_TRACE(name);
        const engine::AnimationData* a = rig->FindAnimation(name);
        ASSERT_NE(a, nullptr);
        float emptied = -1;
        for (const auto& t : a->attachmentTimelines)
            if (t.slot == jaw)
                for (const auto& k : t.keys)
                    if (k.name.empty()) emptied = k.time;
        EXPECT_GE(emptied, 0.0f) << "the old lower jaw never leaves the rig";
        EXPECT_LE(emptied, 3.5f);
    }
}

// ---- layout -------------------------------------------------------------------------------------

// Everything the player drags, taps or paints sits between the tool bar (bottom 260) and the top
// band of Home, Settings and the progress bar (top 180), inside the screen's width, once the
// monster has risen into place.
TEST_F(AmandaEndToEnd, WhatThePlayerTouchesLiesBetweenTheBars) {
    PlayPrefix("perfect", SlotTap("perfect", 0) + 1);
    std::vector<std::string> paths = {"~/Tools/Chisel", "~/Tools/Spray", "~/Monster/RightShoulder",
                                      "~/Monster/LeftShoulder", "~/Monster/YellowShirt/Card"};
    for (int i = 1; i <= 8; ++i) paths.push_back("~/Monster/Soils/Soil" + std::to_string(i));
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        engine::Node* n = Level(path);
        ASSERT_NE(n, nullptr);
        const auto corners = n->GetComponent<engine::RectTransform>()->GetWorldCorners();
        for (const auto& c : corners) {
            EXPECT_GE(c.x, 0);
            EXPECT_LE(c.x, 1080);
            EXPECT_GE(c.y, 260);
            EXPECT_LE(c.y, 1920 - 180);
        }
    }
}

// ---- leaving ------------------------------------------------------------------------------------

// Between them the two runs play every step: the lower jaw in the perfect run, its refusal, the
// loosened jaw and the second chance in the other.
TEST_F(AmandaEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly({"perfect", 20261227u, 7, "audio/", 45, PressMoments::Every});
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {"second-chance", 20261228u, 7, "audio/", 45, PressMoments::Every});
}

}  // namespace
