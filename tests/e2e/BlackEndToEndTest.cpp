// The Black level played from the lobby tile to the finish screen through its walkthroughs, on the
// real game, and left through Home at random moments of each step; and where its tools and targets
// lie on the screen.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "game/core/companion/MorviStepAds.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/Black/Hammer.h"
#include "game/levels/Black/Pliers.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/ui/UIManager.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;

namespace {

// Runs the Black level on a booted game and checks the state it leaves behind. SetUp selects the
// level before each test, and the inherited helpers then supply the walkthrough, the level's nodes
// and the record of played sounds. The first test drives one recorded run per answer to the tooth
// offer and compares animations, sounds and the finish screen with that answer's row in a table.
// The second leaves the accept run through Home at different moments.
class BlackEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Black"); }
};

TEST_F(BlackEndToEnd, BothOfferAnswersReachTheFinishScreen) {
    struct Case {
        const char* run;
        bool watched;
        const char* transform;
        const char* crane;
        const char* finale;
    };
    // The two answers play different variants of the same three animations, so each row names the
    // variant its run must show.
    const std::vector<Case> cases = {
        {"accept", true, "transform2", "crane2", "final2"},
        {"refuse", false, "transform", "crane", "final"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const WalkRun* run = FreshRun(c.run);
        ASSERT_NE(run, nullptr);
        WalkthroughPlayer player(walkthrough, *run);
        bool gapOpenBeforeOffer = false;
        const Watched w = PlayWatching(player, [&] {
            Node* gap = Level("~/Companion/Character/Skeleton/HammerTargets/Gap");
            if (gap && gap->ActiveSelf() && w.offers.empty()) gapOpenBeforeOffer = true;
        });
        // Fatal on purpose: the lookups below dereference level nodes without a null check, which
        // only makes sense once the run has reached its end. A failure here also ends the test
        // before the next row.
        ASSERT_TRUE(player.passed()) << player.error() << " after "
                                     << ::testing::PrintToString(player.animations());

        EXPECT_EQ(w.offers, (std::vector<std::string>{"black/offer_tooth"}));
        EXPECT_FALSE(gapOpenBeforeOffer) << "the ad target opens only with the offer";
        // The flag is static and outlives a run. Refuse plays second, so it also proves that the
        // true from the accept run does not carry over.
        EXPECT_EQ(MorviTransform::Black::Hammer::IsClickAds, c.watched);
        auto* pliers = Level("~/Group1/Pliers")->GetComponent<MorviTransform::Black::Pliers>();
        ASSERT_NE(pliers, nullptr);
        EXPECT_EQ(pliers->Count(), 6);
        const auto& played = player.animations();
        // Exact counts catch a repeated animation as well as a missing one.
        EXPECT_EQ(std::count(played.begin(), played.end(), c.transform), 1);
        EXPECT_EQ(std::count(played.begin(), played.end(), c.crane), 1);
        EXPECT_EQ(std::count(played.begin(), played.end(), "hammer2"), c.watched ? 1 : 0);
        // The companion handed its rectangle, with the character, to the finish screen.
        Node* character =
            Screen<FinishScreen>()->CharacterContainer()->GetNode().Find("Companion/Character/Skeleton");
        ASSERT_NE(character, nullptr);
        engine::TrackEntry current =
            character->GetComponent<engine::SkeletonView>()->AnimationState().GetCurrent(0);
        ASSERT_TRUE(current);
        EXPECT_EQ(current->AnimationName(), c.finale);
        // The layout on the finish screen: 320 is compared exactly, while 0.8 has no exact float
        // form and gets a tolerance.
        EXPECT_EQ(character->Transform().anchoredPosition().y, 320);
        EXPECT_FLOAT_EQ(character->Transform().localScale().x, 0.8f);

        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Black);
        engine::AudioSource* sound = Level("~/Sound")->GetComponent<engine::AudioSource>();
        EXPECT_EQ(sound->clip().name(), "black/Final");
        EXPECT_TRUE(sound->loop());
        // The music must be silent here, because the level's own looping final sound is playing
        // instead.
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f);
        EXPECT_EQ(PlaysOf("black/PliersPull").size(), 6u);
        // Accepting adds one hammer sound, just as it adds the hammer2 animation: two against one.
        EXPECT_EQ(PlaysOf("black/Hammer").size(), c.watched ? 2u : 1u);
        EXPECT_EQ(PlaysOf("black/Hat").size(), 1u);
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(BlackEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {"accept", 20261228u, 6, "black/", 45, PressMoments::FirstAndLast});
}

}  // namespace
