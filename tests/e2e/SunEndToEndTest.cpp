// The Sun level played from the lobby tile to the finish screen through its walkthroughs, on the
// real game, and left through Home at random moments of each step.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "game/levels/Sun/Step5Controller.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenProgress.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/UIManager.h"
#include "platform/device/Device.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;

namespace {

class SunEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Sun"); }
};

TEST_F(SunEndToEnd, BothOfferAnswersReachTheFinishScreen) {
    struct Case {
        const char* run;
        bool fully;  // the offer accepted: eight triangles
        const char* eye;
        const char* finale;
    };
    const std::vector<Case> cases = {
        {"accept", true, "Step_13_gan_eye", "Step_13"},
        {"refuse", false, "Step_13_no_ads_gan_eye", "Step_13_no_ads"},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        if (!first) Reboot();
        first = false;
        const WalkRun* run = walkthrough.FindRun(c.run);
        ASSERT_NE(run, nullptr);
        WalkthroughPlayer player(walkthrough, *run);
        std::vector<std::string> offers;
        bool adsShowing = false, barShown = false;
        while (player.Frame()) {
            auto* ads = Screen<UIScreenAdsTool>();
            if (ads->isShowing && !adsShowing) offers.push_back(ads->ItemImage()->sprite().name);
            adsShowing = ads->isShowing;
            if (Screen<UIScreenProgress>()->isShowing) barShown = true;
        }
        ASSERT_TRUE(player.passed()) << player.error();

        // One offer, after the fourth triangle; the bar showed during the shower step only.
        EXPECT_EQ(offers, (std::vector<std::string>{"sun/offer_rays"}));
        EXPECT_TRUE(barShown);
        EXPECT_FALSE(Screen<UIScreenProgress>()->isShowing);
        auto* step5 = Level("~/Steps/Step5")->GetComponent<MorviTransform::Sun::Step5Controller>();
        ASSERT_NE(step5, nullptr);
        EXPECT_EQ(step5->TriangleAttachedCount(), c.fully ? 8 : 4);
        EXPECT_EQ(step5->IsCompletedFully(), c.fully);
        const auto& played = player.animations();
        EXPECT_EQ(std::count(played.begin(), played.end(), c.eye), 1);
        EXPECT_EQ(CurrentAnimation(), c.finale);

        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Sun);
        engine::AudioSource* sound = Level("~/Sound")->GetComponent<engine::AudioSource>();
        EXPECT_EQ(sound->clip().name(), "sun/Finish");
        EXPECT_TRUE(sound->loop());
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f);
        EXPECT_EQ(PlaysOf("sun/Attach").size(), c.fully ? 8u : 4u);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(SunEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    const std::string runName = "accept";
    const WalkRun& run = *walkthrough.FindRun(runName);
    std::vector<std::size_t> slotTaps;
    for (int slot = 0; slot < 5; ++slot) slotTaps.push_back(SlotTap(runName, slot));

    // A reference run gives each step's span in frames (slot tap to the next slot tap; the last
    // step: to the finish screen) and the frames of every press.
    std::vector<int> spans(6, -1);
    std::vector<int> presses;
    {
        WalkthroughPlayer reference(walkthrough, run);
        while (reference.Frame())
            for (int s = 0; s < 5; ++s)
                if (spans[s] < 0 && reference.stepIndex() >= static_cast<int>(slotTaps[s]))
                    spans[s] = reference.frames();
        ASSERT_TRUE(reference.passed()) << reference.error();
        spans[5] = reference.frames();
        presses = reference.pressFrames();
        ASSERT_TRUE(autoplay::Autoplay::BackToLobby());
    }

    // Per step: one moment anywhere in it and one shortly after its first and last presses (the
    // pickaxe pulses, the delayed attach sound and vibration are pending then).
    std::mt19937 random(20261227u);
    for (int step = 0; step < 5; ++step) {
        std::vector<std::size_t> stepPresses;
        for (std::size_t i = 0; i < presses.size(); ++i)
            if (presses[i] >= spans[step] && presses[i] < spans[step + 1]) stepPresses.push_back(i);
        ASSERT_FALSE(stepPresses.empty());
        std::uniform_int_distribution<int> anywhere(0, spans[step + 1] - presses[stepPresses[0]] - 1);
        std::uniform_int_distribution<int> after(1, 45);
        std::vector<std::pair<std::size_t, int>> moments{{stepPresses[0], anywhere(random)},
                                                         {stepPresses[0], after(random)},
                                                         {stepPresses.back(), after(random)}};
        for (auto [press, offset] : moments) {
            SCOPED_TRACE("step " + std::to_string(step + 1) + ", Home " + std::to_string(offset) +
                         " frames after press " + std::to_string(press));
            WalkthroughPlayer player(walkthrough, run);
            while (player.pressFrames().size() <= press && player.Frame()) {
            }
            const int frame = player.pressFrames().size() > press ? player.pressFrames()[press] + offset : 0;
            while (player.frames() < frame && player.Frame()) {
            }
            ASSERT_EQ(player.status(), WalkthroughPlayer::Status::Running) << player.error();
            player.Abort();
            harness->Logs().Clear();

            ASSERT_TRUE(autoplay::Autoplay::BackToLobby());
            EXPECT_EQ(WalkthroughPlayer::LevelRoot(), nullptr);
            const std::size_t audioCalls = engine::AudioRecorder::Calls(engine::AudioCallKind::Play).size();
            const std::size_t vibrations = Vibrations();
            harness->StepSeconds(6);
            const auto plays = engine::AudioRecorder::Calls(engine::AudioCallKind::Play);
            for (std::size_t i = audioCalls; i < plays.size(); ++i)
                EXPECT_NE(plays[i].clip.rfind("sun/", 0), 0u) << plays[i].clip << " played after leaving";
            EXPECT_EQ(Vibrations(), vibrations);
            EXPECT_TRUE(Screen<UIScreenLevelSelection>()->isShowing);
            EXPECT_FALSE(Screen<FinishScreen>()->isShowing);
            EXPECT_FALSE(Screen<UIScreenAdsTool>()->isShowing);
            EXPECT_FALSE(Screen<UIScreenProgress>()->isShowing);
            EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
            EXPECT_TRUE(Faults().empty()) << Faults().front();
        }
    }

    WalkthroughPlayer again(walkthrough, run);
    EXPECT_EQ(again.Play(), WalkthroughPlayer::Status::Passed) << again.error();
    EXPECT_TRUE(Faults().empty());
}

}  // namespace
