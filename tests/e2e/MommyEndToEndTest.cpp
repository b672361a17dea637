// The Mommy monster level played from the lobby tile through the judge to the finish screen
// through its walkthroughs (a perfect, a nice and a bad run), its layout checked on the running
// level, and left through Home at random moments of each step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/monster/LevelController.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/popups/RateUs.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenJudge.h"
#include "game/shell/screens/UIScreenTools.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;
using GrellTransform::JudgeType;

namespace {

class MommyEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Mommie"); }

    // The sprite a skeleton slot shows ("" for none) and its colour.
    static std::string ShownSprite(const engine::SkeletonView& view, const std::string& slot) {
        const engine::Skeleton& s = view.Skeleton();
        for (std::size_t i = 0; s.Data() && i < s.Data()->slots.size(); ++i)
            if (s.Data()->slots[i].name == slot) {
                const engine::AttachmentData* a = s.ShownAttachment(i);
                return a ? a->sprite : "";
            }
        ADD_FAILURE() << "no slot " << slot;
        return "";
    }
    static engine::Color SlotColor(const engine::SkeletonView& view, const std::string& slot) {
        const engine::Skeleton& s = view.Skeleton();
        for (std::size_t i = 0; s.Data() && i < s.Data()->slots.size(); ++i)
            if (s.Data()->slots[i].name == slot) return s.Slots()[i].color;
        ADD_FAILURE() << "no slot " << slot;
        return {};
    }
    static engine::Rect Bounds(const std::string& path) {
        Node* n = Level(path);
        auto* rt = n ? n->GetComponent<engine::RectTransform>() : nullptr;
        return rt ? rt->WorldBounds() : engine::Rect();
    }
};

TEST_F(MommyEndToEnd, EachRunIsJudgedAndReachesTheFinishScreen) {
    struct Case {
        const char* run;
        std::vector<std::string> offers;  // the picture of each offer, as it opens
        JudgeType judge;
        int minScore, maxScore;
        bool redLips;  // the lips offer or its second chance watched: the "ad" skin
        bool hair;
    };
    const std::vector<Case> cases = {
        // A watched first lips offer makes the level skip the second chance: two offers only.
        {"perfect", {"mommy/offer_lips", "mommy/offer_hair"}, JudgeType::Perfect, 100, 100, true, true},
        {"nice", {"mommy/offer_lips", "mommy/offer_hair"}, JudgeType::Nice, 90, 99, true, false},
        {"bad",
         {"mommy/offer_lips", "mommy/offer_hair", "mommy/offer_lips"},
         JudgeType::Bad,
         80,
         89,
         false,
         true},
        // The skin changes late here, over the pumped lips' pose, and must not bring it back.
        {"second-chance",
         {"mommy/offer_lips", "mommy/offer_hair", "mommy/offer_lips"},
         JudgeType::Perfect,
         100,
         100,
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const RunEnd end = PlayToTheEnd(c.run);
        ASSERT_TRUE(end.passed);

        EXPECT_EQ(end.watched.offers, c.offers);
        EXPECT_EQ(end.watched.judgeShows, 1);
        EXPECT_EQ(end.watched.judge, c.judge);
        int score = end.watched.score;
        EXPECT_GE(score, c.minScore);
        EXPECT_LE(score, c.maxScore);

        // What the player's choices left on the monster, as the finish screen shows it.
        auto* view = Character();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Skeleton().SkinName(), c.redLips ? "ad" : "");  // "": the default skin
        EXPECT_EQ(Shown("~/Monster/HairLeft"), c.hair);
        EXPECT_EQ(Shown("~/Monster/HairRight"), c.hair);
        EXPECT_EQ(CurrentAnimation(), "ribbon");
        // The monster ends pink again, smiling, without her fangs, with her bow.
        EXPECT_EQ(ShownSprite(*view, "lips"), c.redLips ? "mommy/lips_ad" : "mommy/lips");
        EXPECT_EQ(ShownSprite(*view, "mouth"), "mommy/mouth_smile");
        EXPECT_EQ(ShownSprite(*view, "fangs"), "");
        EXPECT_EQ(ShownSprite(*view, "bow"), "mommy/ribbon");
        EXPECT_EQ(ShownSprite(*view, "blower"), "");
        EXPECT_EQ(SlotColor(*view, "head"), engine::Color::white());
        // Every tool is put away: eaten candies, burst balloon, pump and bow.
        for (const char* gone :
             {"~/Candies/Candy1", "~/Candies/Candy2", "~/Candies/Candy3", "~/Monster/Balloon",
              "~/Monster/Mouth/Teeth4", "~/Props/Blower", "~/Props/Bow", "~/Props/BalloonText"})
            EXPECT_FALSE(Shown(gone)) << gone;
        for (const char* hand : {"CandyHand", "BalloonHand", "BlowerHand", "BowHand"})
            EXPECT_FALSE(Shown(std::string("~/Tutorial/") + hand)) << hand;

        EXPECT_EQ(PlaysOf("audio/Mommy_EatCandy").size(), 3u);
        EXPECT_EQ(PlaysOf("audio/Mommy_BalloonExplode").size(), 1u);
        EXPECT_EQ(PlaysOf("audio/Mommy_BlowLip").size(), 12u);  // six per pump
        EXPECT_EQ(PlaysOf("audio/Mommy_Pliers").size(), 1u);
        EXPECT_EQ(PlaysOf("audio/Mommy_PartyBlower").size(), 1u);

        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenJudge>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        Node* level = WalkthroughPlayer::LevelRoot();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->Parent(), &Screen<FinishScreen>()->CharacterContainer()->GetNode());
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Mommie);
        EXPECT_TRUE(Faults().empty()) << Faults().front();

        // The first finished level on fresh data asks for a rating over the finish screen; the
        // way home closes it first.
        auto* rate = UIManager::Instance()->GetPopup<RateUs>();
        ASSERT_NE(rate, nullptr);
        EXPECT_TRUE(rate->canvasGroup->blocksRaycasts());
        ASSERT_TRUE(autoplay::Autoplay::BackToLobby());
        EXPECT_FALSE(rate->canvasGroup->blocksRaycasts());
    }
}

// The places the player must reach, measured on the running level: inside the screen, clear of
// the top band (Home, Settings, progress bar) and of the tool bar's band at the bottom; a candy
// released where it rests is not eaten.
TEST_F(MommyEndToEnd, TargetsAndToolsLieWhereThePlayerCanReachThem) {
    PlayPrefix("perfect", SlotTap("perfect", 0) + 1);  // the candies are out
    ASSERT_TRUE(harness->StepUntil([] { return Shown("~/Candies/Candy1"); }, 120));
    const engine::Rect screen = Bounds("~");
    const float bottom = screen.yMin() + screen.height * 260 / 1920;
    const float top = screen.yMax() - screen.height * 180 / 1920;
    auto reachable = [&](const std::string& path, engine::Rect r) {
        SCOPED_TRACE(path);
        EXPECT_GT(r.width, 0);
        EXPECT_GE(r.xMin(), screen.xMin());
        EXPECT_LE(r.xMax(), screen.xMax());
        EXPECT_GE(r.yMin(), bottom);
        EXPECT_LE(r.yMax(), top);
    };
    for (const char* path : {"~/Candies/Candy1", "~/Candies/Candy2", "~/Candies/Candy3", "~/Monster/Mouth",
                             "~/Props/Blower", "~/Props/Bow", "~/Props/BalloonText"})
        reachable(path, Bounds(path));
    for (const char* candy : {"~/Candies/Candy1", "~/Candies/Candy2", "~/Candies/Candy3"}) {
        const engine::Rect a = Bounds(candy), m = Bounds("~/Monster/Mouth");
        EXPECT_TRUE(a.xMax() < m.xMin() || a.xMin() > m.xMax() || a.yMax() < m.yMin() || a.yMin() > m.yMax())
            << candy << " rests on the mouth";
    }
    // The balloon grows from the mouth to 1.3 times its size and must stay below the top band.
    Node* balloon = Level("~/Monster/Balloon");
    ASSERT_NE(balloon, nullptr);
    auto* rt = balloon->GetComponent<engine::RectTransform>();
    const engine::Vector3 rest = rt->localScale();
    rt->SetLocalScale({1.3f, 1.3f, 1.0f});
    reachable("the balloon when full", rt->WorldBounds());
    rt->SetLocalScale(rest);
}

TEST_F(MommyEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    // The bad run plays every step, the three offers included; the party blower's bow is the
    // longest wait (7 s).
    ExpectHomeAtRandomMomentsLeavesCleanly({"bad", 20261227u, 8, "audio/Mommy_", 45, PressMoments::Every});
}

}  // namespace
