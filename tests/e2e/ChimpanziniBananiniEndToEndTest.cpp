// The ChimpanziniBananini level played from the lobby tile to the finish screen through its
// walkthrough, on the real game, and left through Home at random moments of each step; where its
// tools and targets lie on the screen; and the edge cases of its claw steps and its tail lamp glue.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/ChimpanziniBananini/ChimpanziniBananiniController.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/config/ConfigAssetLoader.h"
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
using MorviTransform::ChimpanziniBananini::Controller::ChimpanziniBananiniController;

namespace {

const char* kRun = "default";

class ChimpanziniBananiniEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("ChimpanziniBananini"); }
    UIItemTool::ToolState SlotState(int slot) { return Screen<UIScreenTools>()->ToolList()[slot]->State(); }
    const std::string sk = "~/Companion/Character/Skeleton/";
};

TEST_F(ChimpanziniBananiniEndToEnd, TheRunReachesTheFinishScreen) {
    const WalkRun* run = FreshRun(kRun);
    ASSERT_NE(run, nullptr);
    WalkthroughPlayer player(walkthrough, *run);
    double finishAt = -1, craneAt = -1, finalAt = -1;
    const Watched w = PlayWatching(player, [&] {
        const double now = engine::Time::time();
        if (finishAt < 0 && Screen<FinishScreen>()->isShowing) finishAt = now;
        const std::string current = CurrentAnimation();
        if (craneAt < 0 && current == "crane4") craneAt = now;
        if (finalAt < 0 && current == "final") finalAt = now;
    });
    ASSERT_TRUE(player.passed()) << player.error() << " after "
                                 << ::testing::PrintToString(player.animations());
    EXPECT_TRUE(w.offers.empty()) << "the level has no offer";

    const auto& played = player.animations();
    for (const char* once :
         {"slingshot", "crane1", "clean", "open_eye2", "idle7", "crane3", "idle9", "crane4"})
        EXPECT_EQ(std::count(played.begin(), played.end(), once), 1) << once;
    // The glue's action ends in "idle7" before the claw of step 5.
    auto open = std::find(played.begin(), played.end(), "open_eye2");
    ASSERT_NE(open, played.end());
    ASSERT_NE(open + 1, played.end());
    EXPECT_EQ(*(open + 1), "idle7");

    Node& finish = Screen<FinishScreen>()->CharacterContainer()->GetNode();
    ASSERT_NE(finish.Find("Companion"), nullptr);
    EXPECT_NE(finish.Find("Companion")->GetComponent<ChimpanziniBananiniController>(), nullptr);
    Node* character = finish.Find("Companion/Character/Skeleton");
    ASSERT_NE(character, nullptr);
    engine::TrackEntry current =
        character->GetComponent<engine::SkeletonView>()->AnimationState().GetCurrent(0);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->AnimationName(), "final");
    EXPECT_TRUE(current->Loop());
    EXPECT_EQ(character->Transform().anchoredPosition().x, 0);
    EXPECT_EQ(character->Transform().anchoredPosition().y, 300);
    EXPECT_FLOAT_EQ(character->Transform().localScale().x, 0.8f);

    EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::ChimpanziniBananini);
    EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f);
    // The final 0.2 s after the crane (2.0 s); its sound with it; the finish 7 s later.
    EXPECT_NEAR(finalAt - craneAt, 2.0 + 0.2, 0.05);
    const std::vector<double> finals = PlaysOf("chimpanzinibananini/Final");
    ASSERT_EQ(finals.size(), 1u);
    EXPECT_NEAR(finals[0], finalAt, 0.02);
    EXPECT_NEAR(finishAt - finalAt, 7.0, 0.05);
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(ChimpanziniBananiniEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {kRun, 20261248u, 6, "chimpanzinibananini/", 45, PressMoments::FirstAndLast});
}

TEST_F(ChimpanziniBananiniEndToEnd, TheLobbyTilePlaysTheLevelWithItsToolPictures) {
    ExpectTileOpensLevelWithIcons(LevelKey::ChimpanziniBananini, "lobby/chimpanzinibananini", kRun,
                                  {"chimpanzinibananini/tool_slingshot", "chimpanzinibananini/tool_claw",
                                   "chimpanzinibananini/tool_towel", "chimpanzinibananini/tool_lamp",
                                   "chimpanzinibananini/tool_glasses"});
}

// The places the player must reach, measured on the running level after each step's zoom.
TEST_F(ChimpanziniBananiniEndToEnd, ToolsAndTargetsLieWhereThePlayerCanReachThem) {
    ExpectStepsReachableFromBoot("ChimpanziniBananini", kRun,
                                 {
                                     {0, {"~/Group1/Slingshot"}, {sk + "Bee"}},
                                     {1, {"~/Group2/ButtonClaw"}, {}},  // the claw button
                                     {2, {"~/Group3/Towel"}, {sk + "Mud"}},
                                     {3, {"~/Group4/Lamp"}, {sk + "Tail"}},
                                 });
}

// ---- step edge cases ------------------------------------------------------------------------------

class ChimpanziniBananiniSteps : public ChimpanziniBananiniEndToEnd {
public:
    engine::RectTransform& View() { return Level(walkthrough.character)->Transform(); }
    engine::RectTransform& Container() { return Level("~/Companion/Character")->Transform(); }
    // The shipped template with the claw step's hasZoomTransition set, registered in its place.
    static void RegisterWithClawZoom(bool hasZoomTransition) {
        std::ifstream in(engine::Assets::ResolveDir() + "/templates/levels/ChimpanziniBananini.json");
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json level = nlohmann::json::parse(text.str());
        for (auto& step : level["children"])
            if (step["name"] == "Steps")
                for (auto& s : step["children"])
                    if (s["name"] == "Step2") s["components"][0]["hasZoomTransition"] = hasZoomTransition;
        engine::Templates::Register("levels/ChimpanziniBananini", level.dump(), "case.json");
        ConfigAssetLoader::ClearCache();
    }
};

// The claw step moves the character to x 353 when its slot is tapped, with hasZoomTransition on or
// off; the scale and the height stay as they were. Its button leaves at the first tap. The next step
// (a SlingshotStep) brings the character back to x 0 when it starts.
TEST_F(ChimpanziniBananiniSteps, TheClawStepMovesTheCharacterToItsPlaceWithOrWithoutItsZoom) {
    struct Cleanup {
        ~Cleanup() {
            engine::Templates::ClearRegistered();
            ConfigAssetLoader::ClearCache();
        }
    } cleanup;
    for (bool zoom : {true, false}) {
        SCOPED_TRACE(zoom ? "hasZoomTransition on" : "hasZoomTransition off");
        RegisterWithClawZoom(zoom);
        Reboot();
        walkthrough = LoadWalkthrough("ChimpanziniBananini");
        PlayPrefix(kRun, SlotTap(kRun, 1));
        ASSERT_TRUE(harness->StepUntil([&] { return SlotState(1) == UIItemTool::ToolState::Unlocked; }, 600));
        harness->StepSeconds(0.6);  // the claw step's start: the base zoom-out when on
        const float y = View().anchoredPosition().y;
        const float scale = Container().localScale().x;
        EXPECT_FLOAT_EQ(scale, zoom ? 1.0f : 1.1f) << "without its zoom the step keeps step 1's";
        harness->Tap(Level(std::string(kSlotPath) + "1"));
        ASSERT_TRUE(harness->StepUntil([&] { return Shown("~/Group2/ButtonClaw"); }, 600));
        harness->StepSeconds(0.5);
        EXPECT_NEAR(View().anchoredPosition().x, 353, 0.01);
        EXPECT_FLOAT_EQ(View().anchoredPosition().y, y);
        EXPECT_FLOAT_EQ(Container().localScale().x, scale);
        harness->Tap(Level("~/Group2/ButtonClaw"));
        EXPECT_FALSE(Shown("~/Group2/ButtonClaw")) << "the claw button leaves at its first tap";
        ASSERT_TRUE(harness->StepUntil([&] { return SlotState(2) == UIItemTool::ToolState::Unlocked; }, 600));
        harness->StepSeconds(0.5);
        EXPECT_NEAR(View().anchoredPosition().x, 0, 0.01) << "the next step brings the character back";
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

// The last step completes when "crane3" ends (then "idle9" loops), whether its 1.3 s vibration came
// before (the rig's 2.0 s claw) or comes after (the claw played 2.5 times faster); the vibration
// still comes 1.3 s after the start, once.
TEST_F(ChimpanziniBananiniSteps, TheLastClawCompletesWhenItsAnimationEndsWhetherOrNotItVibrated) {
    struct Case {
        const char* name;
        float timeScale;
        bool vibrationFirst;
    };
    const std::vector<Case> cases = {{"the rig's claw", 1.0f, true}, {"a faster claw", 2.5f, false}};
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            Reboot();
            walkthrough = LoadWalkthrough("ChimpanziniBananini");
        }
        first = false;
        const std::size_t tap = SlotTap(kRun, 4);
        PlayPrefix(kRun, tap);
        Level(walkthrough.character)->GetComponent<engine::SkeletonView>()->SetTimeScale(c.timeScale);
        WalkRun tapOnly;  // the run's own tap on the slot, which waits for it to be ready
        tapOnly.name = "slot 4";
        tapOnly.steps = {walkthrough.FindRun(kRun)->steps[tap]};
        tapOnly.expect.screen.clear();
        WalkthroughPlayer tapper(walkthrough, tapOnly);
        ASSERT_EQ(tapper.Play(), WalkthroughPlayer::Status::Passed) << tapper.error();
        ASSERT_TRUE(harness->StepUntil([&] { return CurrentAnimation() == "crane3"; }, 600));
        const double start = engine::Time::time();
        const std::size_t vibrations = Vibrations();  // the tool bar's own vibration is before
        double doneAt = -1, vibratedAt = -1;
        std::string atDone;
        for (int f = 0; f < 60 * 3; ++f) {
            harness->StepSeconds(1.0 / 60);
            const double now = engine::Time::time();
            if (doneAt < 0 && SlotState(4) == UIItemTool::ToolState::Done) {
                doneAt = now - start;
                atDone = CurrentAnimation();
            }
            if (vibratedAt < 0 && Vibrations() > vibrations) vibratedAt = now - start;
        }
        ASSERT_GE(doneAt, 0) << "the step never completed";
        ASSERT_GE(vibratedAt, 0) << "no vibration";
        EXPECT_NEAR(doneAt, 2.0 / c.timeScale, 0.05);
        EXPECT_EQ(atDone, "idle9");
        EXPECT_NEAR(vibratedAt, 1.3, 0.05);
        EXPECT_EQ(vibratedAt < doneAt, c.vibrationFirst);
        const auto& records = platform::Device::StandIns().vibration.Records();
        ASSERT_EQ(records.size(), vibrations + 1) << "one vibration";
        EXPECT_EQ(records.back().milliseconds, 100);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

// While the lamp is held the x-ray of the tail shows and the chimp shuts his eyes; a drop before
// the lamp reaches the tail brings back "idle6"; at the tail the lamp hides, "open_eye2" plays,
// then "idle7" loops and step 4 completes; a drop reaching the glue afterwards changes nothing.
TEST_F(ChimpanziniBananiniSteps, TheLampsDropRestoresTheIdleOnlyBeforeItsAction) {
    PlayPrefix(kRun, SlotTap(kRun, 3) + 2);
    harness->StepSeconds(0.3);
    auto* glue = Level("~/Companion")->GetComponent<ChimpanziniBananiniController>();
    ASSERT_NE(glue, nullptr);
    const std::string lamp = "~/Group4/Lamp";
    CarryBy(lamp, {-60, 120});
    engine::Vector2 at = pointer;
    EXPECT_EQ(CurrentAnimation(), "close_eye7");
    EXPECT_TRUE(Shown(sk + "Bone"));
    harness->Release(at);
    EXPECT_EQ(CurrentAnimation(), "idle6");
    harness->StepSeconds(0.5);

    CarryBy(lamp, Centre(sk + "Tail") - Centre(lamp + "/Lens"));
    at = pointer;
    EXPECT_FALSE(Shown(lamp)) << "the lamp hides at the tail";
    EXPECT_FALSE(Shown(sk + "Bone"));
    EXPECT_EQ(CurrentAnimation(), "open_eye2");
    harness->Release(at);
    glue->OnDropItem();
    EXPECT_EQ(CurrentAnimation(), "open_eye2");
    harness->StepSeconds(1.5);
    EXPECT_EQ(CurrentAnimation(), "idle7");
    EXPECT_EQ(SlotState(3), UIItemTool::ToolState::Done);
    glue->OnDropItem();
    EXPECT_EQ(CurrentAnimation(), "idle7");
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

}  // namespace
