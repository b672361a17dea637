// The Purple level played from the lobby tile to the finish screen through its walkthroughs, on
// the real game, and left through Home at random moments of each step; the timings of its own
// ending; and where its tools and targets lie on the screen.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/Purple/Hammer.h"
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

// Plays the level by its named runs "accept" and "refuse", which differ in the answer to the one
// offer and so in the finale. The full playthrough samples the game through a callback, stores the
// first moment of each event, and compares the gaps once the run has ended. The reachability test
// instead replays a prefix of the run for each tool slot, on a new boot after the first, and
// measures the scene where the prefix stops.
class PurpleEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Purple"); }
};

TEST_F(PurpleEndToEnd, BothOfferAnswersReachTheFinishScreen) {
    struct Case {
        const char* run;
        const char* finale;
        const char* absent;
    };
    const std::vector<Case> cases = {{"accept", "final2", "final"}, {"refuse", "final", "final2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const WalkRun* run = FreshRun(c.run);
        ASSERT_NE(run, nullptr);
        WalkthroughPlayer player(walkthrough, *run);
        // A value of -1 means the moment has not been seen. The conditions below hold over many
        // samples, so each "< 0" test keeps the first sighting and later samples leave it alone.
        double solvedAt = -1, offerAt = -1, answerAt = -1, finishAt = -1;
        bool characterDuringMaze = false;
        const Watched w = PlayWatching(player, [&] {
            const double now = engine::Time::time();
            Node* maze = Level("~/Maze");
            Node* skeleton = Level("~/Character/Skeleton");
            // Must come before the maze check: the sample that first sees "jump" already counts as
            // solved, so a character shown again in that same sample does not raise the flag.
            if (solvedAt < 0 && CurrentAnimation() == "jump") solvedAt = now;
            if (maze && maze->ActiveSelf() && solvedAt < 0 && skeleton && skeleton->ActiveSelf())
                characterDuringMaze = true;
            const bool offering = Screen<UIScreenAdsTool>()->isShowing;
            if (offering && offerAt < 0) offerAt = now;
            // The answer is the first sample with the offer hidden after it was shown. Without the
            // offerAt test, every sample before the offer would pass for an answer.
            if (!offering && offerAt >= 0 && answerAt < 0) answerAt = now;
            if (finishAt < 0 && Screen<FinishScreen>()->isShowing) finishAt = now;
        });
        // A fatal check, because the counts and timings below mean nothing for a run that stopped
        // halfway. It leaves the whole test, so the other answer is then not played.
        ASSERT_TRUE(player.passed()) << player.error() << " after "
                                     << ::testing::PrintToString(player.animations());

        EXPECT_EQ(w.offers, (std::vector<std::string>{"purple/offer_crown"}));
        EXPECT_FALSE(characterDuringMaze) << "the character hides while the maze shows";
        const auto& played = player.animations();
        // An exact count catches a replayed animation as well as a skipped one.
        for (const char* once : {"hammer", "hammer2", "cream", "plaster", "tissue", "eat", "jump", c.finale})
            EXPECT_EQ(std::count(played.begin(), played.end(), once), 1) << once;
        EXPECT_EQ(std::count(played.begin(), played.end(), c.absent), 0);
        auto* hammer = Level("~/Group1/Hammer")->GetComponent<MorviLevel::Purple::Hammer>();
        ASSERT_NE(hammer, nullptr);
        EXPECT_EQ(hammer->IndexStep(), 2);

        // OnMazeSolved 0.5 s after the arrival (the "jump"), the offer 3 s after it, the final
        // 1 s after the answer and the finish screen 12 s after the final.
        ASSERT_GE(solvedAt, 0);
        // An offer that never came fails here too: with solvedAt 40 and offerAt still -1 the gap
        // is -41. A missing solvedAt has to be ruled out first, since -1 with an offer at 2.0
        // would give exactly 3.0.
        EXPECT_NEAR(offerAt - solvedAt, 3.0, 0.05);
        const std::vector<double> finals = PlaysOf("purple/Final");
        // Guards finals[0] below, which is undefined on an empty list, and also rejects a final
        // sound started twice.
        ASSERT_EQ(finals.size(), 1u);
        EXPECT_NEAR(finals[0] - answerAt, 1.0, 0.05);
        // Together with the 1 s above, the finish screen comes about 13 s after the answer.
        EXPECT_NEAR(finishAt - finals[0], 12.0, 0.05);

        // The level's own rectangle, with the character playing its final, is in the finish screen.
        Node* character =
            Screen<FinishScreen>()->CharacterContainer()->GetNode().Find("Purple/Character/Skeleton");
        // The search starts at the finish screen's container, so it finds nothing if the level was
        // not moved there. The pointer is dereferenced next, hence the fatal check.
        ASSERT_NE(character, nullptr);
        EXPECT_TRUE(character->ActiveInHierarchy());
        engine::TrackEntry current =
            character->GetComponent<engine::SkeletonView>()->AnimationState().GetCurrent(0);
        ASSERT_TRUE(current);
        EXPECT_EQ(current->AnimationName(), c.finale);
        // A looping finale keeps the character moving for as long as the finish screen stays open.
        EXPECT_TRUE(current->Loop());
        EXPECT_FLOAT_EQ(Level("~")->Transform().localScale().x, 0.8f);

        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Purple);
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f);
        for (const char* clip :
             {"purple/Cream", "purple/Plaster", "purple/Tissue", "purple/Eat", "purple/Jump"})
            EXPECT_EQ(PlaysOf(clip).size(), 1u) << clip;
        // Two plays where the other clips have one, in line with the two animations "hammer" and
        // "hammer2".
        EXPECT_EQ(PlaysOf("purple/Hammer").size(), 2u);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(PurpleEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {"accept", 20261228u, 6, "purple/", 45, PressMoments::FirstAndLast});
}

TEST_F(PurpleEndToEnd, TheLobbyTilePlaysTheLevelWithItsToolPictures) {
    UIScreenLevelSelection* lobby = Screen<UIScreenLevelSelection>();
    const UILevelItem* tile = nullptr;
    // Entries may be empty, so each is tested before its key is read. The loop does not stop at a
    // match: with two Purple tiles the last would be checked.
    for (const auto& item : lobby->ListItemLevels())
        if (item && item->LevelKey() == LevelKey::Purple) tile = item.Get();
    ASSERT_NE(tile, nullptr) << "no Purple tile in the lobby";
    EXPECT_EQ(tile->_avatar->sprite().name, "lobby/purple");
    // One step of the run is enough to open the level. The tile is examined before this, while the
    // lobby is still the screen in use.
    PlayPrefix("accept", 1);
    EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Purple);
    const auto& slots = Screen<UIScreenTools>()->ToolList();
    // Fatal because the loop below indexes slots 0 to 4.
    ASSERT_EQ(slots.size(), 5u);
    const char* icons[] = {"purple/tool_hammer", "purple/tool_cream", "purple/tool_plaster",
                           "purple/tool_tissue", "purple/tool_candy"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(slots[i]->GetNode().Find("Icon")->GetComponent<engine::Image>()->sprite().name, icons[i])
            << i;
}

// The places the player must reach, measured on the running level after each step's zoom: inside
// the screen, clear of the top band and of the tool bar and banner strip, and no tool resting on
// its target.
TEST_F(PurpleEndToEnd, ToolsAndTargetsLieWhereThePlayerCanReachThem) {
    struct Case {
        int slot;
        std::string tool;
        std::vector<std::string> targets;
    };
    const std::string sk = "~/Character/Skeleton/";
    // The hammer is measured by its head rather than the whole tool, and it has two targets; the
    // other tools have one each.
    const std::vector<Case> cases = {
        {0, "~/Group1/Hammer/Head", {sk + "Lump1", sk + "Lump2"}},
        {1, "~/Group2/Cream", {sk + "Bruise"}},
        {2, "~/Group3/Plaster", {sk + "Cut"}},
        {3, "~/Group4/Tissue", {sk + "Tears"}},
        {4, "~/Group5/Candy", {sk + "Mouth"}},
    };
    const std::string run = "refuse";
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        // Slot 0 uses the game as the fixture started it. Later slots need a new boot, because the
        // case before stopped in the middle of the level.
        if (c.slot > 0) Reboot();
        walkthrough = LoadWalkthrough("Purple");
        // The prefix reaches two past the slot's tap: with the tap at 7, PlayPrefix gets 9.
        PlayPrefix(run, SlotTap(run, c.slot) + 2);
        // The limit makes a tool that never appears fail the case instead of stepping forever.
        ASSERT_TRUE(harness->StepUntil([&] { return Shown(c.tool); }, 240));
        harness->StepSeconds(0.5);
        Node* tool = Level(c.tool);
        ExpectClearOfTheBands(tool, c.tool);
        for (const std::string& t : c.targets) {
            Node* target = Level(t);
            ASSERT_NE(target, nullptr) << t;
            ExpectClearOfTheBands(target, t);
            // Checked for each target separately, so a hammer clear of Lump1 but touching Lump2
            // still fails.
            EXPECT_FALSE(ItemHelper::IsOverlapping(&tool->Transform(), &target->Transform(), false))
                << "the tool rests on " << t;
        }
    }
}

}  // namespace
