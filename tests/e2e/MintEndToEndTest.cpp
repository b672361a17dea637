// The Mint level played from the lobby tile to the finish screen through its walkthroughs, on the
// real game (Init -> Loading -> Game), plus the level's timing and branch edge cases and leaving
// it through Home at random moments.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/anim/SkeletonView.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DragDropController.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/levels/Mint/Fire.h"
#include "game/levels/Mint/Step5Controller.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/screens/lobby/UILevelItem.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/UIManager.h"
#include "platform/device/Device.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;

namespace {

// One frame at 60 frames a second. The time checks below use it as their tolerance, because a
// change can only be noticed on a frame boundary.
constexpr double kFrame = 1.0 / 60.0;

class MintEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Mint"); }

    // Gives how far the animation on track 0 has run, or -1 when that track is empty. Two readings
    // of an empty track would compare equal, so check which animation is current before relying on
    // an unchanged time.
    float TrackTime() const {
        engine::TrackEntry e = Character()->AnimationState().GetCurrent(0);
        return e ? e->TrackTime() : -1;
    }
};

// ---- both answers of the offer ------------------------------------------------------------------

TEST_F(MintEndToEnd, EveryOfferAnswerReachesTheFinishScreen) {
    // The answer to the offer picks both closing animations, so each row ties the answer to the
    // crane and finale names expected for it.
    struct Case {
        const char* run;
        bool accepted;
        const char* crane;
        const char* finale;
    };
    const std::vector<Case> cases = {
        {"accept", true, "crane2", "final2"},
        {"refuse", false, "crane", "final"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const WalkRun* run = FreshRun(c.run);
        ASSERT_NE(run, nullptr);
        WalkthroughPlayer player(walkthrough, *run);
        std::vector<std::string> offers;
        // adsShowing holds the state seen on the previous frame, so an offer that stays open for
        // many frames is recorded once, when it opens.
        bool adsShowing = false, headMarkShown = false;
        // -1 means "not seen yet"; the tests for a negative value below keep the first moment and
        // ignore later frames.
        double finaleAt = -1, finishAt = -1;
        while (player.Frame()) {
            auto* ads = Screen<UIScreenAdsTool>();
            if (ads->isShowing && !adsShowing) offers.push_back(ads->ItemImage()->sprite().name);
            adsShowing = ads->isShowing;
            // The node is looked up anew each frame and may be null, since the run starts in the
            // lobby, before the level is there.
            if (Node* head = Level("~/Character/Skeleton/HeadMark"); head && head->ActiveSelf())
                headMarkShown = true;
            const auto& a = player.animations();
            if (finaleAt < 0 && !a.empty() && a.back() == c.finale) finaleAt = engine::Time::time();
            if (finishAt < 0 && Screen<FinishScreen>()->isShowing) finishAt = engine::Time::time();
        }
        ASSERT_TRUE(player.passed()) << player.error();
        EXPECT_EQ(offers, (std::vector<std::string>{"mint/offer_syringe"}));
        // The head marker only ever shows for an accepted offer (the syringe pops back for it).
        EXPECT_EQ(headMarkShown, c.accepted);
        const auto& played = player.animations();
        EXPECT_EQ(std::count(played.begin(), played.end(), c.crane), 1);
        // The second injection depends on the answer: accepting plays it once, refusing skips it.
        EXPECT_EQ(std::count(played.begin(), played.end(), "syringe2"), c.accepted ? 1 : 0);
        // The level ends 8 s after the finale starts.
        ASSERT_GE(finaleAt, 0);
        // Both times are sampled once a frame, so their difference may be off by one frame; 1e-6
        // absorbs rounding. If the finish screen never showed, finishAt is still -1, the
        // difference is negative and the check fails.
        EXPECT_NEAR(finishAt - finaleAt, 8.0, kFrame + 1e-6);

        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenAdsTool>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Mint);
        EXPECT_EQ(CurrentAnimation(), c.finale);
        engine::AudioSource* sound = Level("~/Sound")->GetComponent<engine::AudioSource>();
        EXPECT_EQ(sound->clip().name(), "mint/Finish");
        EXPECT_TRUE(sound->loop());
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f);
        EXPECT_EQ(PlaysOf("mint/Claw").size(), 1u);
        // The injection into the body sounds in both runs; the one into the head adds a second
        // play when the offer is accepted.
        EXPECT_EQ(PlaysOf("mint/Syringe").size(), c.accepted ? 2u : 1u);
        // The streamed front() is evaluated only when the check fails, that is, when the list has
        // an entry to show.
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(MintEndToEnd, TheLobbyTilePlaysTheLevel) {
    UIScreenLevelSelection* lobby = Screen<UIScreenLevelSelection>();
    const UILevelItem* tile = nullptr;
    for (const auto& item : lobby->ListItemLevels())
        if (item && item->LevelKey() == LevelKey::Mint) tile = item.Get();
    ASSERT_NE(tile, nullptr) << "no Mint tile in the lobby";
    // The sorting table puts Mint (place 7) before UFO (place 10).
    int mintIndex = -1, ufoIndex = -1;
    for (const auto& item : lobby->ListItemLevels()) {
        if (item->LevelKey() == LevelKey::Mint) mintIndex = item->GetNode().GetSiblingIndex();
        if (item->LevelKey() == LevelKey::UFO) ufoIndex = item->GetNode().GetSiblingIndex();
    }
    // Without a UFO tile its index would stay -1 and the order check below would fail with a
    // misleading message. Mint needs no such check, as its tile was found above.
    ASSERT_GE(ufoIndex, 0);
    EXPECT_LT(mintIndex, ufoIndex);
    EXPECT_EQ(tile->_avatar->sprite().name, "lobby/mint");
    // One step of the run is enough to get from the lobby into the level, whose root and tool
    // slots are examined next.
    PlayPrefix("accept", 1);
    ASSERT_NE(WalkthroughPlayer::LevelRoot(), nullptr);
    EXPECT_EQ(WalkthroughPlayer::LevelRoot()->Name(), "Mint");
    const auto& slots = Screen<UIScreenTools>()->ToolList();
    // This has to stop the test on a mismatch, because the loop below indexes slots 0 to 4
    // directly.
    ASSERT_EQ(slots.size(), 5u);
    const char* icons[] = {"mint/tool_extinguisher", "mint/tool_hair_iron", "mint/tool_pencil",
                           "mint/tool_iron", "mint/tool_syringe"};
    for (int i = 0; i < 5; ++i) {
        auto* icon = slots[i]->GetNode().Find("Icon")->GetComponent<engine::Image>();
        EXPECT_EQ(icon->sprite().name, icons[i]) << "slot " << i;
    }
}

// ---- step 1: the fire ---------------------------------------------------------------------------

TEST_F(MintEndToEnd, SprayingAddsUpAcrossPausesAndShrinksTheFlameLinearly) {
    // SlotTap gives the position of the tap on a slot within the run, and PlayPrefix takes a
    // number of steps, so the + 1 includes the tap itself. A tap at index 4 means playing five
    // steps.
    PlayPrefix("accept", SlotTap("accept", 0) + 1);
    StepUntilToolRests("~/Tools/Extinguisher");
    harness->Step(30);
    Node* bottle = Level("~/Tools/Extinguisher");
    Node* fireNode = Level("~/Character/Skeleton/Fire");
    auto* fire = fireNode->GetComponent<MorviTransform::Mint::Fire>();
    Node* flame = Level("~/Character/Skeleton/Fire/Flame");
    Node* spray = Level("~/Tools/Extinguisher/Spray");
    // The centres are read only after the bottle has come to rest and 30 more frames have passed;
    // read earlier, the grab point could miss a bottle still moving in.
    const engine::Vector2 rest = support::GameHarness::CentreOf(bottle);
    const engine::Vector2 onFire = support::GameHarness::CentreOf(fireNode);
    const engine::Vector2 away{300, 700};
    // Held over the fire for 1 s, the flame is two thirds of its size.
    harness->Press(rest);
    EXPECT_TRUE(spray->ActiveSelf());
    EXPECT_EQ(PlaysOf("mint/FireExtinguisher").size(), 1u);
    harness->Move(onFire);
    harness->StepSeconds(1.0);
    EXPECT_NEAR(fire->CurrentProgress(), 1.0, 0.05);
    // The expected scale comes from the measured progress, not from an ideal 1.0, so the tolerance
    // can be tight. Progress 1.0 gives 1 - 1/3 = 0.667, and progress 3.0 would give 0.
    EXPECT_NEAR(flame->Transform().localScale().x, 1.0 - fire->CurrentProgress() / 3.0, 1e-4);
    EXPECT_NEAR(flame->Transform().localScale().y, flame->Transform().localScale().x, 1e-6);
    // Away from it, nothing grows and nothing falls back.
    harness->Move(away);
    const float paused = fire->CurrentProgress();
    harness->StepSeconds(1.0);
    // Exact equality is intended: even a tiny gain or loss while spraying beside the fire must
    // fail.
    EXPECT_EQ(fire->CurrentProgress(), paused);
    harness->Release(away);
    EXPECT_FALSE(spray->ActiveSelf());
    // Two more seconds of spraying put it out, while the bottle is still held.
    harness->Press(support::GameHarness::CentreOf(bottle));
    harness->Move(onFire);
    // About 1 s of the 3 s is already done, so some 120 frames remain; the limit of 200 leaves
    // room to spare.
    ASSERT_TRUE(harness->StepUntil([&] { return !fireNode->ActiveSelf(); }, 200));
    // A fire that is out reports -1, which a burning one, counting up from 0, does not reach.
    EXPECT_EQ(fire->CurrentProgress(), -1.0f);
    EXPECT_EQ(CurrentAnimation(), "fire_off3");
    // The drop handling ran from Disappear: spray hidden, sound stopped, "FireOff" played.
    EXPECT_FALSE(spray->ActiveSelf());
    EXPECT_EQ(PlaysOf("mint/FireOff").size(), 1u);
    // The bottle is lifted only after the checks above, which shows that the end of the fire
    // itself, not the release, hid the spray and played the sound.
    harness->Release(onFire);
    ASSERT_TRUE(harness->StepUntil([&] { return CurrentAnimation() == "idle"; }, 120));
    EXPECT_TRUE(Faults().empty());
}

// ---- step 3: the draw button --------------------------------------------------------------------

TEST_F(MintEndToEnd, ReleasingTheDrawButtonFreezesTheDrawingAndPressingGoesOn) {
    PlayPrefix("accept", SlotTap("accept", 2) + 1);
    Node* button = Level("~/DrawControls/DrawButton");
    ASSERT_TRUE(harness->StepUntil([&] { return button->ActiveSelf(); }, 200));
    harness->Step(30);
    // This must hold before the time is read, or the frozen time below could belong to another
    // animation.
    ASSERT_EQ(CurrentAnimation(), "draw2");
    const float start = TrackTime();
    harness->StepSeconds(1.0);
    EXPECT_EQ(TrackTime(), start) << "draw2 runs before the button is pressed";
    EXPECT_TRUE(Level("~/DrawControls/DrawHand")->ActiveSelf());
    const engine::Vector2 c = support::GameHarness::CentreOf(button);
    harness->Press(c);
    EXPECT_FALSE(Level("~/DrawControls/DrawHand")->ActiveSelf());
    harness->StepSeconds(1.0);
    harness->Release(c);
    const float held = TrackTime();
    // The press and the release can each shift the measured span by a frame, hence two frames of
    // tolerance.
    EXPECT_NEAR(held - start, 1.0, 2 * kFrame);
    harness->StepSeconds(1.5);
    EXPECT_EQ(TrackTime(), held) << "released, draw2 must stay where it is";
    // Any frames stepped while waiting do no harm: the button is up and the drawing stands still,
    // so the held time remains valid for the comparison below.
    ASSERT_TRUE(harness->StepUntilClearOfAds(c));
    harness->Press(c);
    harness->Step();
    // Only one frame has run since the press. A drawing that restarted would be about a second
    // behind the held time and fail here.
    EXPECT_NEAR(TrackTime(), held, 2 * kFrame) << "pressed again, draw2 goes on from the same time";
    // Past the "complete" event the button is gone and the drawing runs to its end.
    ASSERT_TRUE(harness->StepUntil([&] { return !button->ActiveSelf(); }, 300));
    // Letting go after the button has vanished must not freeze the drawing again; the wait for
    // "idle6" below would then time out.
    harness->Release(c);
    ASSERT_TRUE(harness->StepUntil([&] { return CurrentAnimation() == "idle6"; }, 120));
    EXPECT_TRUE(Faults().empty());
}

// ---- step 4: the mouth --------------------------------------------------------------------------

TEST_F(MintEndToEnd, MouthDoneWhileTheIronIsHeldHidesItsSteamAndGlow) {
    PlayPrefix("accept", SlotTap("accept", 3) + 1);
    StepUntilToolRests("~/Tools/Iron");
    Node* iron = Level("~/Tools/Iron");
    Node* mouth = Level("~/Character/Skeleton/Mouth");
    Node* steam = Level("~/Tools/Iron/Steam");
    Node* glow = Level("~/Tools/Iron/Glow");
    harness->Press(support::GameHarness::CentreOf(iron));
    EXPECT_EQ(CurrentAnimation(), "close_eye2");
    EXPECT_TRUE(steam->ActiveSelf());
    EXPECT_TRUE(glow->ActiveSelf());
    // Rub the mouth in rows with the iron held, never lifting.
    const auto corners = mouth->Transform().GetWorldCorners();
    // All three loops test this flag, so the rubbing stops on the very move that hides the mouth
    // and the checks below see the state with the iron still held.
    bool done = false;
    // Corner 0 is the lower left and corner 2 the upper right. Points lie 20 apart, so a card 100
    // wide gets six per row; six passes bound the loop if the card never completes.
    for (int pass = 0; pass < 6 && !done; ++pass)
        for (float y = corners[0].y; y <= corners[2].y && !done; y += 20)
            for (float x = corners[0].x; x <= corners[2].x && !done; x += 20) {
                harness->Move({x, y});
                done = !mouth->ActiveSelf();
            }
    ASSERT_TRUE(done) << "the mouth card never completed";
    EXPECT_EQ(CurrentAnimation(), "idle7");
    EXPECT_FALSE(steam->ActiveSelf());
    EXPECT_FALSE(glow->ActiveSelf());
    harness->Release({corners[2].x, corners[2].y});
    harness->StepSeconds(1.0);
    EXPECT_FALSE(iron->ActiveSelf());
    EXPECT_TRUE(Faults().empty());
}

// ---- step 5: the syringe ------------------------------------------------------------------------

TEST_F(MintEndToEnd, TheHiddenHeadMarkerCannotBeInjectedBeforeTheOffer) {
    PlayPrefix("accept", SlotTap("accept", 4) + 1);
    StepUntilToolRests("~/Tools/Syringe");
    Node* syringe = Level("~/Tools/Syringe");
    Node* head = Level("~/Character/Skeleton/HeadMark");
    Node* body = Level("~/Character/Skeleton/BodyMark");
    Node* needle = Level("~/Tools/Syringe/Needle");
    ASSERT_FALSE(head->ActiveSelf());
    ASSERT_TRUE(body->ActiveSelf());
    // The needle over the hidden head marker does nothing.
    const engine::Vector2 grab = support::GameHarness::CentreOf(syringe);
    // The pointer holds the syringe by its centre, but the needle has to touch the mark. With the
    // grab at (500, 400) and the needle at (460, 340) the offset is (40, 60), so for a mark at
    // (300, 900) the pointer goes to (340, 960).
    const engine::Vector2 offset = grab - support::GameHarness::CentreOf(needle);
    harness->Press(grab);
    harness->Move(support::GameHarness::CentreOf(head) + offset);
    // Half a second over the spot gives a delayed reaction time to appear, so the checks below do
    // not pass merely by being early.
    harness->StepSeconds(0.5);
    EXPECT_TRUE(syringe->ActiveSelf());
    EXPECT_NE(CurrentAnimation(), "syringe2");
    // The body takes it: the syringe hides, "Syringe" and a vibration 0.3 s later.
    const std::size_t vibrations = Vibrations();
    harness->Move(support::GameHarness::CentreOf(body) + offset);
    // Taken right after the move that makes contact, as the 0.3 s delay of the sound is measured
    // from here.
    const double hit = engine::Time::time();
    EXPECT_FALSE(syringe->ActiveSelf());
    EXPECT_FALSE(body->ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), "syringe1");
    harness->Release(support::GameHarness::CentreOf(body));
    ASSERT_TRUE(harness->StepUntil([&] { return !PlaysOf("mint/Syringe").empty(); }, 60));
    EXPECT_NEAR(PlaysOf("mint/Syringe")[0] - hit, 0.3, 2 * kFrame);
    // The vibration need not fall on the same frame as the sound, so it gets a little longer to
    // arrive.
    harness->StepSeconds(0.2);
    EXPECT_GE(Vibrations(), vibrations + 1);
    // The offer shows once the injection has played.
    ASSERT_TRUE(harness->StepUntil([&] { return Screen<UIScreenAdsTool>()->isShowing; }, 200));
    EXPECT_EQ(CurrentAnimation(), "idle8");
    EXPECT_EQ(PlaysOf("mint/Success").size(), 1u);
    EXPECT_TRUE(Faults().empty());
}

// ---- leaving the level --------------------------------------------------------------------------

TEST_F(MintEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    // The accepted run is used because it also contains the second injection, which a refusal
    // leaves out. The sounds checked above all carry the "mint/" prefix.
    ExpectHomeAtRandomMomentsLeavesCleanly({"accept", 20261227u, 9, "mint/"});
}

}  // namespace
