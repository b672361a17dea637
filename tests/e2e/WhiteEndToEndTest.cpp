// The White level played from the lobby tile to the finish screen through its walkthroughs (both
// orders of the bandage), on the real game, and left through Home at random moments of each step;
// played after a companion level, where its bandage must animate White's own view; where its
// tools and targets lie; and the edge cases of its claw button, bandage and towel.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/anim/MorviAnimation.h"
#include "game/core/drag/ItemHelper.h"
#include "game/core/steps/StepController.h"
#include "game/levels/White/Bandage.h"
#include "game/levels/White/Towel.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIItemTool.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/screens/lobby/UILevelItem.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/UIManager.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;
using engine::Vector2;
using Names = std::vector<std::string>;

namespace {

const std::string kSkeleton = "~/Character/Skeleton";

class WhiteEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("White"); }
    static engine::SkeletonView* View() { return Level(kSkeleton)->GetComponent<engine::SkeletonView>(); }
    Vector2 Centre(const std::string& path) { return support::GameHarness::CentreOf(Level(path)); }
    // Carries the node from its place onto `to` and releases it there.
    void Carry(const std::string& item, const Vector2& to) {
        const Vector2 from = Centre(item);
        harness->Press(from);
        for (int i = 1; i <= 12; ++i) harness->Move(Vector2::Lerp(from, to, i / 12.0f));
        harness->Release(to);
    }
    // Records every animation started on White's view from now on.
    void Record() {
        Names* out = &recorded;
        View()->AnimationState().Start.Add(
            [out](engine::TrackEntry e) { out->push_back(e->AnimationName()); });
    }
    Names recorded;
};

TEST_F(WhiteEndToEnd, BothBandageOrdersReachTheFinishScreen) {
    struct Case {
        const char* run;
        Names bandage;  // step 4, in order
    };
    const std::vector<Case> cases = {
        {"wound1-first", {"badage1", "idle6", "badage2", "idle8"}},
        {"wound2-first", {"badage3", "idle7", "badage4", "idle8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const WalkRun* run = FreshRun(c.run);
        ASSERT_NE(run, nullptr);
        WalkthroughPlayer player(walkthrough, *run);
        const Watched w = PlayWatching(player);
        ASSERT_TRUE(player.passed()) << player.error() << " after "
                                     << ::testing::PrintToString(player.animations());
        EXPECT_TRUE(w.offers.empty());
        Names expected = {"crane1", "idle2", "crane2", "idle3", "idle4", "eat", "idle5"};
        expected.insert(expected.end(), c.bandage.begin(), c.bandage.end());
        for (const char* n : {"magic", "idle9", "final"}) expected.push_back(n);
        const Names& played = player.animations();
        EXPECT_EQ(Names(std::find(played.begin(), played.end(), "crane1"), played.end()), expected);

        // The finish screen adopted the level with its character still looping the final.
        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        Node* character =
            Screen<FinishScreen>()->CharacterContainer()->GetNode().Find("White/Character/Skeleton");
        ASSERT_NE(character, nullptr);
        engine::TrackEntry current =
            character->GetComponent<engine::SkeletonView>()->AnimationState().GetCurrent(0);
        ASSERT_TRUE(current);
        EXPECT_EQ(current->AnimationName(), "final");
        EXPECT_TRUE(current->Loop());
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::White);
        // The eating sounds: the first at the bite, the second 0.6 s later.
        const std::vector<double> eat = PlaysOf("white/Eat"), eat2 = PlaysOf("white/Eat2");
        ASSERT_EQ(eat.size(), 1u);
        ASSERT_EQ(eat2.size(), 1u);
        EXPECT_NEAR(eat2[0] - eat[0], 0.6, 0.05);
        EXPECT_EQ(PlaysOf("white/ClawMove").size(), 2u);
        EXPECT_EQ(PlaysOf("white/Bandage").size(), 2u);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(WhiteEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {"wound1-first", 20261228u, 6, "white/", 45, PressMoments::FirstAndLast});
}

// Played after Black (a companion level whose root made its own view the class-wide character),
// White's root makes White's view the character: the bandage animates White, not a view that is
// gone.
TEST_F(WhiteEndToEnd, PlayedAfterBlackTheBandageAnimatesWhitesOwnView) {
    autoplay::Walkthrough black = LoadWalkthrough("Black");
    const WalkRun* blackRun = black.FindRun("refuse");
    ASSERT_NE(blackRun, nullptr);
    WalkthroughPlayer first(black, *blackRun);
    ASSERT_EQ(first.Play(), WalkthroughPlayer::Status::Passed) << first.error();
    ASSERT_TRUE(autoplay::Autoplay::BackToLobby());

    PlayPrefix("wound1-first", SlotTap("wound1-first", 3) + 2);
    ASSERT_FALSE(HasFatalFailure());
    harness->StepSeconds(0.3);
    EXPECT_EQ(MorviAnimation::Character.Get(), View());
    Record();
    ASSERT_TRUE(harness->StepUntilClearOfAds(Centre("~/Group4/Bandage")));
    Carry("~/Group4/Bandage", Centre(kSkeleton + "/Wound1"));
    EXPECT_EQ(recorded, (Names{"badage1"}));
    harness->StepSeconds(1.5);
    EXPECT_EQ(recorded, (Names{"badage1", "idle6"}));
    EXPECT_TRUE(Shown("~/Group4/Bandage")) << "back for the second wound";
}

TEST_F(WhiteEndToEnd, TheLobbyTilePlaysTheLevelWithItsToolPictures) {
    UIScreenLevelSelection* lobby = Screen<UIScreenLevelSelection>();
    const UILevelItem* tile = nullptr;
    for (const auto& item : lobby->ListItemLevels())
        if (item && item->LevelKey() == LevelKey::White) tile = item.Get();
    ASSERT_NE(tile, nullptr) << "no White tile in the lobby";
    EXPECT_EQ(tile->_avatar->sprite().name, "lobby/white");
    PlayPrefix("wound1-first", 1);
    EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::White);
    const auto& slots = Screen<UIScreenTools>()->ToolList();
    ASSERT_EQ(slots.size(), 5u);
    const char* icons[] = {"white/tool_claw", "white/tool_towel", "white/tool_candy", "white/tool_bandage",
                           "white/tool_wand"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(slots[i]->GetNode().Find("Icon")->GetComponent<engine::Image>()->sprite().name, icons[i])
            << i;
}

// The places the player must reach, measured after each step's zoom: inside the screen, clear of
// the top band and of the tool bar and banner strip, and no tool resting on its target.
TEST_F(WhiteEndToEnd, ToolsAndTargetsLieWhereThePlayerCanReachThem) {
    struct Case {
        int slot;
        std::string tool;
        Names targets;
        std::size_t extraSteps;
    };
    const std::string sk = kSkeleton + "/";
    const std::vector<Case> cases = {
        {0, "~/Group1/ButtonClaw", {}, 1},        {1, "~/Group2/Towel", {sk + "Dirt"}, 2},
        {2, "~/Group3/Candy", {sk + "Mouth"}, 2}, {3, "~/Group4/Bandage", {sk + "Wound1", sk + "Wound2"}, 2},
        {4, "~/Group5/Wand", {sk + "Chest"}, 2},
    };
    const std::string run = "wound1-first";
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        if (c.slot > 0) Reboot();
        walkthrough = LoadWalkthrough("White");
        PlayPrefix(run, SlotTap(run, c.slot) + c.extraSteps);
        ASSERT_TRUE(harness->StepUntil([&] { return Shown(c.tool); }, 400));
        harness->StepSeconds(1.0);
        const engine::Rect screen = Level("~")->GetComponent<engine::RectTransform>()->WorldBounds();
        const float bottom = screen.yMin() + screen.height * (260 + 150) / 1920;
        const float top = screen.yMax() - screen.height * 180 / 1920;
        auto reachable = [&](const std::string& path) {
            SCOPED_TRACE(path);
            const engine::Rect r = Level(path)->GetComponent<engine::RectTransform>()->WorldBounds();
            EXPECT_GT(r.width, 0);
            EXPECT_GE(r.xMin(), screen.xMin());
            EXPECT_LE(r.xMax(), screen.xMax());
            EXPECT_GE(r.yMin(), bottom);
            EXPECT_LE(r.yMax(), top);
        };
        reachable(c.tool);
        for (const std::string& target : c.targets) {
            reachable(target);
            EXPECT_FALSE(
                ItemHelper::IsOverlapping(&Level(c.tool)->Transform(), &Level(target)->Transform(), true))
                << c.tool << " rests on " << target;
        }
    }
}

// The claw button shows only after the 1.6 s wait, so it cannot be tapped before "crane1" ends.
TEST_F(WhiteEndToEnd, TheClawButtonShowsAfterTheClawCameDown) {
    PlayPrefix("wound1-first", SlotTap("wound1-first", 0) + 1);
    ASSERT_FALSE(HasFatalFailure());
    harness->StepSeconds(1.5);
    EXPECT_FALSE(Shown("~/Group1/ButtonClaw"));
    harness->StepSeconds(0.2);
    EXPECT_TRUE(Shown("~/Group1/ButtonClaw"));
}

// One movement over both wounds (a bandage wide enough to touch both) covers wound 1 only.
TEST_F(WhiteEndToEnd, OneMovementOverBothWoundsCoversWoundOneOnly) {
    PlayPrefix("wound1-first", SlotTap("wound1-first", 3) + 2);
    ASSERT_FALSE(HasFatalFailure());
    harness->StepSeconds(0.3);
    Record();
    Node* bandage = Level("~/Group4/Bandage");
    const Vector2 w1 = Centre(kSkeleton + "/Wound1"), w2 = Centre(kSkeleton + "/Wound2");
    const Vector2 from = Centre("~/Group4/Bandage");
    const Vector2 mid = Vector2::Lerp(w1, w2, 0.5f);
    // Down and under both wounds first, away from them, then one movement up between them.
    const Vector2 below{mid.x, mid.y - 400};
    ASSERT_TRUE(harness->StepUntilClearOfAds(from));
    harness->Press(from);
    for (int i = 1; i <= 8; ++i) harness->Move(Vector2::Lerp(from, below, i / 8.0f));
    ASSERT_TRUE(Level(kSkeleton + "/Wound1")->ActiveSelf());
    ASSERT_TRUE(Level(kSkeleton + "/Wound2")->ActiveSelf());
    bandage->Transform().SetSizeDelta({(w2.x - w1.x) * 2 + 400, 160});
    harness->Move(mid);
    EXPECT_FALSE(Level(kSkeleton + "/Wound1")->ActiveSelf());
    EXPECT_TRUE(Level(kSkeleton + "/Wound2")->ActiveSelf());
    EXPECT_FALSE(bandage->ActiveSelf());
    EXPECT_EQ(recorded, (Names{"badage1"}));
    harness->Release(mid);
}

// The towel's progress is the clean picture's opacity.
TEST_F(WhiteEndToEnd, TheTowelProgressIsThePicturesOpacity) {
    PlayPrefix("wound1-first", SlotTap("wound1-first", 1) + 2);
    ASSERT_FALSE(HasFatalFailure());
    auto* towel = Level("~/Group2/Towel")->GetComponent<MorviLevel::White::Towel>();
    ASSERT_NE(towel, nullptr);
    auto* shine = Level(kSkeleton + "/Shine")->GetComponent<engine::Image>();
    for (float p : {0.0f, 0.25f, 0.5f, 1.0f}) {
        SCOPED_TRACE(p);
        towel->OnProccessing(p);
        EXPECT_FLOAT_EQ(shine->color().a, p);
    }
}

}  // namespace
