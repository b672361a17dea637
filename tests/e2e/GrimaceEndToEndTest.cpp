// The Grimace level played from the lobby tile through the judge to the finish screen through its
// walkthroughs, on the real game (Init -> Loading -> Game); the places its content gives its tools
// and targets; the timings its rig must keep; and leaving it through Home at random moments.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LevelController.h"
#include "game/levels/Grimace/GrimaceStepRightEye.h"
#include "game/levels/Grimace/GrimaceStepRightEye2.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenJudge.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/screens/lobby/UILevelItem.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;
using GrellTransform::JudgeType;

namespace {

class GrimaceEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Grimace"); }

    // The sprite the monster's slot shows now.
    std::string Shown(const std::string& slot) const {
        engine::SkeletonView* v = Character();
        if (!v) return "";
        int index = v->SkeletonData()->FindSlot(slot);
        if (index < 0) return "";
        const engine::AttachmentData* a = v->Skeleton().ShownAttachment(static_cast<std::size_t>(index));
        return a ? a->sprite : "";
    }
    static engine::Vector2 WorldPos(const std::string& path) {
        Node* n = Level(path);
        engine::RectTransform* rt = n ? n->GetComponent<engine::RectTransform>() : nullptr;
        if (!rt) return {NAN, NAN};
        engine::Vector3 p = rt->position();
        return {p.x, p.y};
    }
};

// ---- the runs, through the judge ----------------------------------------------------------------

TEST_F(GrimaceEndToEnd, EveryRunIsJudgedAndReachesTheFinishScreen) {
    struct Case {
        const char* run;
        JudgeType judge;
        int minScore, maxScore;
        std::vector<std::string> offers;  // the offer pictures, in order
        std::vector<std::string> failed;  // the steps judged failed
        bool gemInRightEye;
        bool transformed;  // the shake drunk
    };
    const std::vector<std::string> once = {"grimace/offer_gem", "grimace/offer_shake"};
    const std::vector<std::string> twice = {"grimace/offer_gem", "grimace/offer_gem", "grimace/offer_shake"};
    const std::vector<Case> cases = {
        {"perfect", JudgeType::Perfect, 100, 100, once, {}, true, true},
        {"nice", JudgeType::Nice, 90, 99, once, {"Drink"}, true, false},
        {"bad", JudgeType::Bad, 80, 89, twice, {"RightEye", "RightEye2"}, false, true},
        {"second-chance", JudgeType::Perfect, 100, 100, twice, {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        if (&c != &cases.front()) Reboot();
        const WalkRun* run = walkthrough.FindRun(c.run);
        ASSERT_NE(run, nullptr);
        const std::size_t cutsBefore = PlaysOf("audio/Grimace_Tap_Cut").size();
        WalkthroughPlayer player(walkthrough, *run);
        const Watched w = PlayWatching(player);
        ASSERT_TRUE(player.passed()) << player.error();
        ASSERT_TRUE(w.judged) << "the judge never showed";
        EXPECT_EQ(w.judge, c.judge);
        EXPECT_GE(w.score, c.minScore);
        EXPECT_LE(w.score, c.maxScore);
        EXPECT_EQ(w.offers, c.offers);

        ASSERT_NE(MonsterLevel(), nullptr);
        EXPECT_EQ(FailedSteps(), c.failed);

        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Grimace);
        EXPECT_EQ(CurrentAnimation(), c.transformed ? "7_loop" : "5");
        // What the player sees on the finished monster follows the answers.
        EXPECT_EQ(Shown("eyeL"), "grimace/eye_gem");
        EXPECT_EQ(Shown("eyeR"), c.gemInRightEye ? "grimace/eye_gem" : "grimace/eye");
        EXPECT_EQ(Shown("lashL"), "grimace/lash");
        EXPECT_EQ(Shown("lashR"), "grimace/lash");
        EXPECT_EQ(Shown("body"), c.transformed ? "grimace/body_monster" : "grimace/body");
        EXPECT_EQ(Shown("hornL"), c.transformed ? "grimace/horn" : "");
        EXPECT_FALSE(Level("~/Monster/LeftEyeTape")->ActiveSelf());
        EXPECT_FALSE(Level("~/Monster/RightEyeTape")->ActiveSelf());
        EXPECT_FALSE(Level("~/Props/LeftGem")->ActiveSelf());
        EXPECT_FALSE(Level("~/Props/RightGem")->ActiveSelf());
        EXPECT_TRUE(Level("~/Monster/HairTied")->ActiveSelf());
        // The tape roll's cut event fires once, through its relay.
        EXPECT_EQ(PlaysOf("audio/Grimace_Tap_Cut").size() - cutsBefore, 1u);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(GrimaceEndToEnd, TheLobbyTileOpensTheLevelWithItsTools) {
    ASSERT_NO_FATAL_FAILURE(
        ExpectTileOpensLevelWithIcons(LevelKey::Grimace, "lobby/grimace", "perfect",
                                      {"grimace/tool_tape", "grimace/tool_tape_off", "grimace/tool_hand",
                                       "grimace/tool_burger", "grimace/tool_comb"}));
    EXPECT_EQ(WalkthroughPlayer::LevelRoot()->Name(), "Grimace");
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

// ---- the content's own places and links ---------------------------------------------------------

TEST_F(GrimaceEndToEnd, ToolsAndTargetsRestOnScreenClearOfTheBarsAndOutOfReach) {
    PlayPrefix("perfect", 2);  // in the level, the monster risen
    // Every piece the player drags or aims at lies on screen between the tool bar (bottom 260) and
    // the top band (180) with Home and the progress bar.
    const char* pieces[] = {
        "~/Props/LeftTape",      "~/Props/RightTape",     "~/Props/LeftWipeHand",   "~/Props/RightWipeHand",
        "~/Props/Burger1",       "~/Props/Burger2",       "~/Props/Burger3",        "~/Props/Comb1",
        "~/Props/Comb2",         "~/Props/Chest",         "~/Monster/Hairclip",     "~/Monster/LeftEyelid",
        "~/Monster/RightEyelid", "~/Monster/LeftBrowInk", "~/Monster/RightBrowInk", "~/Monster/MouthSpot",
        "~/Monster/Hair1",       "~/Monster/Hair2",       "~/Monster/HairclipSpot"};
    for (const char* path : pieces) {
        SCOPED_TRACE(path);
        Node* n = Level(path);
        ASSERT_NE(n, nullptr);
        const auto corners = n->GetComponent<engine::RectTransform>()->GetWorldCorners();
        for (const auto& p : corners) {
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, 1080);
            EXPECT_GE(p.y, 260);
            EXPECT_LE(p.y, 1920 - 180);
        }
    }
    // A tool at rest is out of its target's reach, so only a real drag counts (the reaches are the
    // steps' own: burgers 150 from the mouth, combs 150 from their hair, the right tape 200 from its
    // eyelid; the left tape's pivot must leave its eyelid).
    struct Reach {
        const char* tool;
        const char* target;
        float reach;
    };
    const std::vector<Reach> reaches = {
        {"~/Props/Burger1", "~/Monster/MouthSpot", 150},
        {"~/Props/Burger2", "~/Monster/MouthSpot", 150},
        {"~/Props/Burger3", "~/Monster/MouthSpot", 150},
        {"~/Props/Comb1", "~/Monster/Hair1", 150},
        {"~/Props/Comb2", "~/Monster/Hair2", 150},
        {"~/Props/RightTape", "~/Monster/RightEyelid", 200},
        {"~/Props/LeftTape", "~/Monster/LeftEyelid", 200},
    };
    for (const Reach& r : reaches) {
        SCOPED_TRACE(r.tool);
        engine::Vector2 a = WorldPos(r.tool), b = WorldPos(r.target);
        EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y), r.reach);
    }
    // The wipe hand takes ink where the finger holds it: its ink sits on the hand's pivot.
    for (const char* hand : {"~/Props/LeftWipeHand", "~/Props/RightWipeHand"}) {
        SCOPED_TRACE(hand);
        engine::Vector2 h = WorldPos(hand), ink = WorldPos(std::string(hand) + "/Ink");
        EXPECT_NEAR(h.x, ink.x, 0.5f);
        EXPECT_NEAR(h.y, ink.y, 0.5f);
    }
    // The gems fly to the eyes the rig draws.
    engine::SkeletonView* monster = Character();
    ASSERT_NE(monster, nullptr);
    for (const char* side : {"Left", "Right"}) {
        SCOPED_TRACE(side);
        const engine::SkeletonData* data = monster->SkeletonData();
        const engine::BoneData& bone = data->bones[data->FindBone(side[0] == 'L' ? "eyeL" : "eyeR")];
        engine::Vector2 spot = WorldPos(std::string("~/Monster/") + side + "EyeSpot");
        engine::Vector2 eye = monster->Transform().TransformPoint({bone.x, bone.y});
        EXPECT_NEAR(spot.x, eye.x, 1.0f);
        EXPECT_NEAR(spot.y, eye.y, 1.0f);
    }
    // The second chance is linked to the right eye and comes after it.
    auto* first = Level("~/Steps/RightEye")->GetComponent<GrimaceStepRightEye>();
    auto* second = Level("~/Steps/RightEye2")->GetComponent<GrimaceStepRightEye2>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_GT(second->StepIndex, first->StepIndex);
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(GrimaceEndToEnd, TheRigKeepsTheTimesTheStepsWaitFor) {
    PlayPrefix("perfect", 1);
    engine::SkeletonView* monster = Character();
    ASSERT_NE(monster, nullptr);
    const engine::SkeletonData* data = monster->SkeletonData();
    auto keyTime = [&](const engine::AnimationData* a, const std::string& slot, const std::string& name) {
        int index = data->FindSlot(slot);
        for (const auto& t : a->attachmentTimelines)
            if (t.slot == index)
                for (const auto& k : t.keys)
                    if (k.name == name) return k.time;
        return -1.0f;
    };
    // The lashes: "1" runs until "2" takes over at 2.3 s, "2" until the finish at 5.1 s; each lash
    // appears with its drawing sound (1 s and 3 s into the sequence).
    const engine::AnimationData* left = monster->FindAnimation("1");
    const engine::AnimationData* right = monster->FindAnimation("2");
    ASSERT_TRUE(left && right);
    EXPECT_FLOAT_EQ(left->duration, 2.3f);
    EXPECT_FLOAT_EQ(left->duration + right->duration, 5.1f);
    EXPECT_FLOAT_EQ(keyTime(left, "lashL", "lash"), 1.0f);
    EXPECT_FLOAT_EQ(left->duration + keyTime(right, "lashR", "lash"), 3.0f);
    // Each bite ends before the next burger can be taken (2 s after the drop).
    for (const char* bite : {"3", "4", "5"}) {
        SCOPED_TRACE(bite);
        const engine::AnimationData* a = monster->FindAnimation(bite);
        ASSERT_NE(a, nullptr);
        EXPECT_LE(a->duration, 2.0f);
        EXPECT_GE(keyTime(a, "mouth", "open"), 0.0f);
    }
    // The drink plays its 7 s to the end before the transformed loop takes over, and the loop keeps
    // the transformed look on its own.
    const engine::AnimationData* drink = monster->FindAnimation("6");
    const engine::AnimationData* after = monster->FindAnimation("7_loop");
    ASSERT_TRUE(drink && after);
    EXPECT_FLOAT_EQ(drink->duration, 7.0f);
    EXPECT_TRUE(after->loopSafe);
    EXPECT_GE(keyTime(after, "body", "body_monster"), 0.0f);
    EXPECT_GE(keyTime(after, "hornL", "horn"), 0.0f);
    // The right eye's skin draws the gem in that eye only.
    const int eyeR = data->FindSlot("eyeR"), eyeL = data->FindSlot("eyeL");
    EXPECT_EQ(data->FindAttachment("eye_gem_R", eyeR, "eye")->sprite, "grimace/eye_gem");
    EXPECT_EQ(data->FindAttachment("eye_gem_R", eyeL, "eye")->sprite, "grimace/eye");
}

// ---- leaving ------------------------------------------------------------------------------------

TEST_F(GrimaceEndToEnd, HomeAtRandomMomentsOfEveryStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly({"perfect", 20261227u, 9, "audio/Grimace_"});
}

TEST_F(GrimaceEndToEnd, HomeAtRandomMomentsOfTheRefusedOffersLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {"bad", 20261228u, 9, "audio/Grimace_", 45, e2e::LevelRunTest::PressMoments::OneAtRandom});
}

}  // namespace
