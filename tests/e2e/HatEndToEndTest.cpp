// The Hat level played from the lobby tile to the finish screen through its walkthroughs (both
// bandage orders), on the real game, and left through Home at random moments of each step.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/companion/PliersItem3.h"
#include "game/core/companion/PliersItem4.h"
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

namespace {

const std::string kSkeleton = "~/Character/Skeleton";

class HatEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Hat"); }
};

TEST_F(HatEndToEnd, BothBandageOrdersReachTheFinishScreen) {
    struct Case {
        const char* run;
        std::vector<std::string> bandages;  // the bandage animations and idles, in order
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {"top-first", {"bandage1", "idle7", "bandage2", "idle8"}, {"bandage3", "bandage4", "idle11"}},
        {"bottom-first", {"bandage3", "idle11", "bandage4", "idle8"}, {"bandage1", "bandage2", "idle7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const WalkRun* run = FreshRun(c.run);
        ASSERT_NE(run, nullptr);
        WalkthroughPlayer player(walkthrough, *run);
        // The cotton's blood tint is an opacity: it never goes above full while the blood is
        // rubbed off (twice the progress, and the byte-scale full value at a done card, clamp).
        float tintMax = 0;
        bool topCardGoneBeforeItsWound = false;
        PlayWatching(player, [&] {
            if (Node* tint = Level("~/Group2/CottonPliers/CottonIn/Blood"))
                tintMax = std::max(tintMax, tint->GetComponent<engine::Image>()->color().a);
            Node* card = Level(kSkeleton + "/PovidoneTop");
            Node* wound = Level(kSkeleton + "/WoundTop");
            if (card && wound && !card->ActiveSelf() && wound->ActiveSelf()) topCardGoneBeforeItsWound = true;
        });
        ASSERT_TRUE(player.passed()) << player.error() << " after "
                                     << ::testing::PrintToString(player.animations());
        EXPECT_FLOAT_EQ(tintMax, 1.0f);
        EXPECT_FALSE(topCardGoneBeforeItsWound) << "a wound's card goes when its bandage lands";

        const auto& played = player.animations();
        auto from = std::find(played.begin(), played.end(), c.bandages.front());
        ASSERT_NE(from, played.end());
        EXPECT_EQ(std::vector<std::string>(from, from + 4), c.bandages);
        for (const std::string& a : c.absent) EXPECT_EQ(std::count(played.begin(), played.end(), a), 0) << a;

        // Both cards of each phase counted once; both wounds covered, their cards gone.
        EXPECT_EQ(Level("~/Group2/CottonPliers")->GetComponent<PliersItem3>()->CountScratch(), 2);
        EXPECT_EQ(Level("~/Group3/PovidonePliers")->GetComponent<PliersItem4>()->CountPovidine(), 2);
        for (const char* part : {"/PovidoneTop", "/PovidoneBottom", "/WoundTop", "/WoundBottom"})
            EXPECT_FALSE(Level(kSkeleton + part)->ActiveSelf()) << part;

        // The finish screen holds the level, its character dancing with the hat on.
        auto* finish = Screen<FinishScreen>();
        EXPECT_TRUE(finish->isShowing);
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        Node* character = finish->CharacterContainer()->GetNode().Find("Hat/Character/Skeleton");
        ASSERT_NE(character, nullptr);
        engine::TrackEntry current =
            character->GetComponent<engine::SkeletonView>()->AnimationState().GetCurrent(0);
        ASSERT_TRUE(current);
        EXPECT_EQ(current->AnimationName(), "final");
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Hat);
        engine::AudioSource* sound = Level("~/Sound")->GetComponent<engine::AudioSource>();
        EXPECT_EQ(sound->clip().name(), "hat/Hat1");
        EXPECT_TRUE(sound->loop());
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f);
        EXPECT_EQ(PlaysOf("hat/Bullet_out").size(), 1u);
        EXPECT_EQ(PlaysOf("hat/Povidone").size(), 1u);
        EXPECT_EQ(PlaysOf("hat/Bandage").size(), 2u);
        EXPECT_EQ(PlaysOf("hat/swallow").size(), 1u);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(HatEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {"top-first", 20261228u, 6, "hat/", 45, PressMoments::FirstAndLast});
}

TEST_F(HatEndToEnd, TheLobbyTilePlaysTheLevelWithItsToolPictures) {
    ExpectTileOpensLevelWithIcons(
        LevelKey::Hat, "lobby/hat", "top-first",
        {"hat/tool_claw", "hat/tool_pliers", "hat/tool_bottle", "hat/tool_bandage", "hat/tool_pin"});
}

}  // namespace
