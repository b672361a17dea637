// The Sahur level played from the lobby tile to the finish screen through its walkthroughs, on the
// real game, and left through Home at random moments of each step; where its tools and targets lie
// on the screen; and the edge cases of its last step (the candles, the offer, the magic circle).

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/drag/ItemHelper.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/levels/Sahur/Step5Controller.h"
#include "game/levels/Tree/Broom.h"
#include "game/levels/Tree/Candle.h"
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
using MorviTransform::TreeLevel::Broom;
using MorviTransform::TreeLevel::Candle;
using ZandroTransform::SahurLevel::Step5Controller;

namespace {

// Drives the real Sahur level by walkthrough and compares what happens with fixed times, pictures
// and positions. Whole runs are sampled by a callback while they play; the tests of the last step
// play only a prefix of a run, then take over the pointer or move nodes themselves to reach a
// state the walkthrough would not hold. A prefix length is counted from the index of a slot's tap,
// so inserting or removing walkthrough steps after that tap shifts where these tests begin. Delays
// are measured in game time, with kFrame as the unit of tolerance for the short ones.
constexpr double kFrame = 1.0 / 60.0;

class SahurEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("TuneTuneTuneSahur"); }
    UIItemTool::ToolState SlotState(int slot) { return Screen<UIScreenTools>()->ToolList()[slot]->State(); }
    static Candle* CandleAt(int i) {
        return Level("~/Candles/Candle" + std::to_string(i))->GetComponent<Candle>();
    }
    // Copies the world position, so the two nodes may have different parents. Only the node is
    // moved; whatever should react to the contact does so when the game is stepped next.
    static void MoveOnto(Node* node, Node* target) {
        node->Transform().SetPosition(target->Transform().position());
    }
};

TEST_F(SahurEndToEnd, BothOfferAnswersReachTheFinishScreen) {
    struct Case {
        const char* run;
        bool circleSwept;  // the magic circle wiped by the broom before the maze
    };
    const std::vector<Case> cases = {{"accept", true}, {"refuse", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const WalkRun* run = FreshRun(c.run);
        ASSERT_NE(run, nullptr);
        WalkthroughPlayer player(walkthrough, *run);
        // Negative means not seen yet. The crane, final and finish times are written once, at the
        // first sample that shows them, so later samples cannot move them.
        double mazeGoneAt = -1, craneAt = -1, finalAt = -1, finishAt = -1;
        bool circleBeforeFinal = false;
        const Watched w = PlayWatching(player, [&] {
            const double now = engine::Time::time();
            if (finishAt < 0 && Screen<FinishScreen>()->isShowing) finishAt = now;
            Node* maze = Level("~/Maze");
            if (maze && maze->ActiveSelf()) mazeGoneAt = -2;
            if (maze && !maze->ActiveSelf() && mazeGoneAt == -2) mazeGoneAt = now;
            if (Node* n = Level(walkthrough.character)) {
                // The track can be empty between animations, so the entry is tested before its
                // name is read.
                engine::TrackEntry e =
                    n->GetComponent<engine::SkeletonView>()->AnimationState().GetCurrent(0);
                if (e && craneAt < 0 && e->AnimationName() == "crane3") craneAt = now;
                if (e && finalAt < 0 && e->AnimationName() == "final") {
                    finalAt = now;
                    // Read in the very sample that first shows the final, before the end of the
                    // run: by then the circle is hidden in both cases and the difference between
                    // them is lost.
                    circleBeforeFinal = Level("~/Ground/MagicCircle")->ActiveSelf();
                }
            }
        });
        ASSERT_TRUE(player.passed()) << player.error() << " after "
                                     << ::testing::PrintToString(player.animations());
        EXPECT_EQ(w.offers, (std::vector<std::string>{"sahur/offer_circle"}));
        auto* circle = Level("~/Ground/MagicCircle");
        ASSERT_NE(circle, nullptr);
        EXPECT_EQ(circle->GetComponent<MorviTransform::ScratchCardTool>()->IsScratchCompleted(),
                  c.circleSwept);
        // Refused, the circle stays on the floor until the final sequence hides it; swept, it is gone.
        EXPECT_EQ(circleBeforeFinal, !c.circleSwept);
        EXPECT_FALSE(circle->ActiveSelf()) << "the final sequence hides the circle";
        // Solved: 1 s, the crane (3 s), the final (4 s), then the finish screen.
        EXPECT_NEAR(finalAt - craneAt, 3.0, 0.05);
        // The tolerance is wider than the 0.05 s above: 0.1 s is six frames at 60 per second,
        // against three.
        EXPECT_NEAR(finishAt - finalAt, 4.0, 0.1);
        const std::vector<double> claws = PlaysOf("sahur/Claw");
        ASSERT_EQ(claws.size(), 1u);
        // The claw's sound must start with the crane animation: 0.02 s leaves room for one frame
        // (about 0.017 s) but not for two.
        EXPECT_NEAR(claws[0], craneAt, 0.02);
        ASSERT_EQ(PlaysOf("sahur/Final").size(), 1u);
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f) << "the music pauses for the final";
        // By now the character hangs under the finish screen's container, so it is looked up from
        // there by its path and not through the level.
        Node& finish = Screen<FinishScreen>()->CharacterContainer()->GetNode();
        Node* character = finish.Find("Sahur/Character/Skeleton");
        ASSERT_NE(character, nullptr);
        engine::TrackEntry current =
            character->GetComponent<engine::SkeletonView>()->AnimationState().GetCurrent(0);
        ASSERT_TRUE(current);
        EXPECT_EQ(current->AnimationName(), "final");
        EXPECT_TRUE(current->Loop());
        EXPECT_EQ(character->Transform().anchoredPosition().y, 500);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::TuneTuneTuneSahur);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(SahurEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {"accept", 20261245u, 6, "sahur/", 45, PressMoments::FirstAndLast});
}

TEST_F(SahurEndToEnd, TheLobbyTilePlaysTheLevelWithItsToolPictures) {
    UIScreenLevelSelection* lobby = Screen<UIScreenLevelSelection>();
    const UILevelItem* tile = nullptr;
    for (const auto& item : lobby->ListItemLevels())
        if (item && item->LevelKey() == LevelKey::TuneTuneTuneSahur) tile = item.Get();
    ASSERT_NE(tile, nullptr) << "no Sahur tile in the lobby";
    EXPECT_EQ(tile->_avatar->sprite().name, "lobby/tunetunetunesahur");
    // One step of the run is enough to leave the lobby and fill the tool bar. The tile's picture
    // is checked before this, while the lobby is still showing.
    PlayPrefix("accept", 1);
    const auto& slots = Screen<UIScreenTools>()->ToolList();
    // An assertion and not an expectation, because the loop below indexes five slots.
    ASSERT_EQ(slots.size(), 5u);
    const char* icons[] = {"sahur/tool_towel", "sahur/tool_pliers", "sahur/tool_glue", "sahur/tool_plaster",
                           "sahur/tool_broom"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(slots[i]->GetNode().Find("Icon")->GetComponent<engine::Image>()->sprite().name, icons[i])
            << i;
}

// Tools and targets after each step's zoom: inside the screen, clear of the top band and of the
// tool bar and banner strip, and no tool resting on its target.
TEST_F(SahurEndToEnd, ToolsAndTargetsLieWhereThePlayerCanReachThem) {
    struct Case {
        int slot;
        std::string tool;
        std::string target;
    };
    const std::string sk = "~/Character/Skeleton/";
    const std::vector<Case> cases = {
        {0, "~/Group1/Towel", sk + "Mud"},
        {1, "~/Group2/Pliers", sk + "Splinter"},
        {2, "~/Group3/Glue", sk + "Crack"},
        {3, "~/Group4/Plaster", sk + "Cut"},
    };
    const std::string run = "refuse";
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        // Every slot after the first starts from a new boot, so the zoom and leftovers of the
        // previous step cannot affect the measurement. The walkthrough is loaded again for the new
        // game.
        if (!first) Reboot();
        first = false;
        walkthrough = LoadWalkthrough("TuneTuneTuneSahur");
        // SlotTap gives the index of the tap, so adding 2 plays the tap and the step after it.
        PlayPrefix(run, SlotTap(run, c.slot) + 2);
        ASSERT_TRUE(harness->StepUntil([&] { return Shown(c.tool); }, 240));
        harness->StepSeconds(1.0);
        const engine::Rect screen = Level("~")->GetComponent<engine::RectTransform>()->WorldBounds();
        // The bands are given in units of a 1920-high layout and scaled to the measured screen.
        // With a height of 10, the lower limit is 10 * 410 / 1920, about 2.14 above the bottom
        // edge, and the upper limit about 0.94 below the top. The height has to be multiplied
        // first: 410 / 1920 on its own is an integer division and gives 0.
        const float bottom = screen.yMin() + screen.height * (260 + 150) / 1920;
        const float top = screen.yMax() - screen.height * 180 / 1920;
        for (const std::string& path : {c.tool, c.target}) {
            SCOPED_TRACE(path);
            const engine::Rect r = Level(path)->GetComponent<engine::RectTransform>()->WorldBounds();
            EXPECT_GE(r.xMin(), screen.xMin());
            EXPECT_LE(r.xMax(), screen.xMax());
            EXPECT_GE(r.yMin(), bottom);
            EXPECT_LE(r.yMax(), top);
        }
        EXPECT_FALSE(
            ItemHelper::IsOverlapping(&Level(c.tool)->Transform(), &Level(c.target)->Transform(), true));
    }
}

// ---- the last step ------------------------------------------------------------------------------

// Candles cleared in one physics step all count; the fifth sends the broom home and the offer
// opens 0.5 s later, never before.
TEST_F(SahurEndToEnd, CandlesClearedTogetherCountAndTheOfferComesHalfASecondAfterTheFifth) {
    // Stops right after the tap on the fifth slot, before the run's own sweeps, so that all five
    // candles are left for the test to clear.
    PlayPrefix("accept", SlotTap("accept", 4) + 1);
    StepUntilToolRests("~/Tools/Broom");
    auto* broom = Level("~/Tools/Broom")->GetComponent<Broom>();
    auto* step = Level("~/Steps/Step5")->GetComponent<Step5Controller>();
    ASSERT_EQ(broom->CurrentMode(), Broom::Mode::ClearCandles);
    const engine::Vector3 rest = broom->Transform().position();
    Node* head = Level("~/Tools/Broom/Head");
    // Two candles under the head at once: the first count change is by two (one physics step).
    auto sweepTogether = [&](int a, int b) {
        const int before = step->CandlesCleared();
        // Both candles are moved before the game is stepped again, so they meet the head together.
        // Waiting for any change of the count, and then asking for exactly two more, catches a
        // step that counts one candle and leaves the other for later.
        for (int i : {a, b}) MoveOnto(Level("~/Candles/Candle" + std::to_string(i)), head);
        ASSERT_TRUE(harness->StepUntil([&] { return step->CandlesCleared() != before; }, 10));
        EXPECT_EQ(step->CandlesCleared(), before + 2) << "two candles in one physics step";
    };
    sweepTogether(1, 2);
    sweepTogether(3, 4);
    auto* ads = Screen<UIScreenAdsTool>();
    // Twice the offer's delay of 0.5 s, so an offer started by the fourth candle would be showing
    // by now.
    harness->StepSeconds(1.0);
    EXPECT_FALSE(ads->isShowing) << "no offer before the fifth candle";
    const engine::Vector2 grip = support::GameHarness::CentreOf(Level("~/Tools/Broom"));
    harness->Press(grip);
    // The broom is dragged away from its rest first; otherwise the position check after the fifth
    // candle would hold even if the broom never went home. The candle is then placed at the head's
    // new position.
    harness->Move(grip + engine::Vector2(-200, 100));
    MoveOnto(Level("~/Candles/Candle5"), head);
    ASSERT_TRUE(harness->StepUntil([&] { return step->CandlesCleared() == 5; }, 10));
    const double fifth = engine::Time::time();
    // Checked while the pointer is still down, so the return is caused by the fifth candle and not
    // by the release.
    EXPECT_FLOAT_EQ(broom->Transform().position().x, rest.x) << "the broom is back at its rest";
    harness->Release(grip);
    // 0.4 s is still inside the delay, so the offer must be closed. The wait that follows then
    // finds the opening, which must lie between about 0.467 and 0.533 s after the fifth candle.
    harness->StepSeconds(0.4);
    EXPECT_FALSE(ads->isShowing);
    ASSERT_TRUE(harness->StepUntil([&] { return ads->isShowing; }, 60));
    EXPECT_NEAR(engine::Time::time() - fifth, 0.5, 2 * kFrame);
    EXPECT_EQ(ads->ItemImage()->sprite().name, "sahur/offer_circle");
    EXPECT_TRUE(Faults().empty());
}

// Refused: the broom leaves, 1 s later the character hides behind the maze; the circle stays.
// Accepted without finishing the circle: the step keeps waiting, broom in hand.
TEST_F(SahurEndToEnd, TheOfferAnswerLeadsToTheMazeOnlyWhenTheCircleIsDone) {
    struct Case {
        const char* run;
        bool accept;
    };
    const std::vector<Case> cases = {{"refuse", false}, {"accept", true}};
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        if (!first) {
            Reboot();
            walkthrough = LoadWalkthrough("TuneTuneTuneSahur");
        }
        first = false;
        // This is the index of the offer step, and also the number of steps before it. With the
        // tap at index 20, the sweeps are 21 to 25 and the offer is 26: a prefix of 26 stops in
        // front of the offer, and one of 27 answers it.
        const std::size_t offer = SlotTap(c.run, 4) + 6;  // the slot tap, five sweeps, the offer
        // Filled in each branch only after its prefix has been played, because the level and its
        // broom do not exist before that.
        auto* broom = static_cast<Broom*>(nullptr);
        if (c.accept) {
            PlayPrefix(c.run, offer + 1);
            broom = Level("~/Tools/Broom")->GetComponent<Broom>();
            EXPECT_EQ(broom->CurrentMode(), Broom::Mode::ClearMagicCircle);
            // Five times the 1 s that leads to the maze after a refusal, so a maze that ignored
            // the unfinished circle would have appeared.
            harness->StepSeconds(5);
            EXPECT_FALSE(Level("~/Maze")->ActiveSelf()) << "the maze waits for the circle";
            EXPECT_TRUE(Level("~/Character/Skeleton")->ActiveSelf());
            EXPECT_TRUE(broom->IsEnabled());
            continue;
        }
        PlayPrefix(c.run, offer);
        auto* ads = Screen<UIScreenAdsTool>();
        // The close button may appear later than the screen itself, so both are awaited before the
        // tap.
        ASSERT_TRUE(harness->StepUntil(
            [&] { return ads->isShowing && ads->CloseButton()->GetNode().ActiveInHierarchy(); }, 60 * 5));
        harness->Tap(&ads->CloseButton()->GetNode());
        broom = Level("~/Tools/Broom")->GetComponent<Broom>();
        ASSERT_TRUE(harness->StepUntil([&] { return !broom->IsEnabled(); }, 10));
        // The delay is counted from the moment the broom is disabled, not from the tap, so the
        // time the offer takes to close does not enter the measurement.
        const double left = engine::Time::time();
        ASSERT_TRUE(harness->StepUntil([&] { return Level("~/Maze")->ActiveSelf(); }, 120));
        EXPECT_NEAR(engine::Time::time() - left, 1.0, 2 * kFrame);
        EXPECT_FALSE(Level("~/Character/Skeleton")->ActiveSelf());
        EXPECT_TRUE(Level("~/Ground/MagicCircle")->ActiveSelf());
        EXPECT_TRUE(Faults().empty());
    }
}

}  // namespace
