// The finish screen and the in-level ad offer on the real "Game" scene.

#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/Audio.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "tests/game/shell/ScreensEnv.h"

using namespace screenstest;

namespace {

// Starts a level on top of the booted game, because the finish screen takes over the object of the
// level being played.
class FinishScreenTest : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        ASSERT_TRUE(Boot());
        PlayTestLevel();
        finish = Screen<FinishScreen>();
        ASSERT_NE(finish, nullptr);
        flash = finish->cvGroup->NodePtr()->Find("Flash")->GetComponent<engine::Image>();
    }
    // What a level's ending does: show the screen, then hand it the level's object.
    void Finish(bool isMorviMonster) {
        finish->cvGroup->NodePtr();  // the screen exists
        UI()->ShowScreen<FinishScreen>();
        // 0.8 is the scale given to the adopted object, and the flag chooses its height on the
        // screen: -600 when true, -400 when false.
        finish->LoadCharacter(&GM()->CurrentLevelController()->Transform(), 0.8f, isMorviMonster);
    }
    // The name is extended to a path below the canvas group, so "NextButton" is looked up as
    // "Buttons/NextButton".
    engine::Button* ButtonOf(const char* name) {
        return finish->cvGroup->NodePtr()
            ->Find(std::string("Buttons/") + name)
            ->GetComponent<engine::Button>();
    }
    FinishScreen* finish = nullptr;
    engine::Image* flash = nullptr;
};

TEST_F(FinishScreenTest, LoadCharacterAdoptsTheLevelAtItsPlace) {
    struct Case {
        bool isMorviMonster;
        float y;
    };
    for (const Case& c : {Case{true, -600}, Case{false, -400}}) {
        SCOPED_TRACE(c.isMorviMonster);
        // Every case needs a fresh level, since the one before has been moved into the finish
        // screen and rescaled.
        PlayTestLevel();
        engine::RectTransform& level = GM()->CurrentLevelController()->Transform();
        engine::Node* backdrop = level.GetNode().Find(FinishScreen::kLevelBackdropName);
        // Created under the name the screen looks for if the test level has none. Otherwise the
        // last check of the case would have nothing to look at.
        if (!backdrop) backdrop = level.GetNode().CreateChild(FinishScreen::kLevelBackdropName);
        Finish(c.isMorviMonster);
        EXPECT_EQ(level.GetNode().Parent(), finish->CharacterContainer()->NodePtr());
        EXPECT_EQ(level.localScale(), (engine::Vector3{0.8f, 0.8f, 0.8f}));
        // With the pivot at the bottom centre, the anchored y places the lower edge of the level,
        // so the scale of 0.8 does not shift it.
        EXPECT_EQ(level.pivot(), (engine::Vector2{0.5f, 0}));
        EXPECT_EQ(level.anchoredPosition(), (engine::Vector2{0, c.y}));
        EXPECT_FALSE(backdrop->ActiveSelf()) << "no band of the level's backdrop behind the character";
    }
    // The adopted level dies with its level: the game flow's next destruction takes it.
    engine::Ref<engine::Node> adopted(GM()->CurrentLevelController()->NodePtr());
    // The checks follow without a step in between, so the level must be destroyed and the screen
    // hidden within this call.
    engine::StartTask(GM(), GM()->GoLobby());
    // A Ref turns false once its node is destroyed, so it can still be asked here, where a raw
    // pointer would dangle.
    EXPECT_FALSE(adopted);
    EXPECT_FALSE(finish->isShowing) << "the game flow hides the screen with the level";
}

// A companion level hands over a part of itself (its character), which is then no longer under the
// level: it still goes with its level, however the level is left, so the screen never holds an
// earlier level's character (drawn behind the next one's and animated for the rest of the session).
TEST_F(FinishScreenTest, AnAdoptedPartOfTheLevelGoesWithItsLevel) {
    // The two ways to leave a level: back to the lobby, or straight into another level without
    // passing through it.
    const std::function<void()> leaves[] = {
        [&] { engine::StartTask(GM(), GM()->GoLobby()); },
        [&] { PlayTestLevel(); },
    };
    for (const auto& leave : leaves) {
        PlayTestLevel();
        engine::Node* level = GM()->CurrentLevelController()->NodePtr();
        engine::Node* part = level->CreateChild("Character");
        engine::Ref<engine::Node> character(part);
        UI()->ShowScreen<FinishScreen>();
        finish->LoadCharacter(&part->Transform(), 0.8f, true);
        ASSERT_EQ(part->Parent(), finish->CharacterContainer()->NodePtr());
        leave();
        Step();
        EXPECT_FALSE(character) << "the adopted character outlived its level";
        // Looks at the container as well as the character, so that nothing else from the old level
        // is left for the next round of the loop.
        EXPECT_TRUE(finish->CharacterContainer()->NodePtr()->Children().empty());
    }
}

TEST_F(FinishScreenTest, ShowFlashesGivesWayToTheBottomRectangleAndPlaysThePicture) {
    engine::AudioRecorder::Clear();
    Finish(true);
    EXPECT_TRUE(finish->isShowing);
    EXPECT_EQ(PlayCount("audio/TakePicture"), 1);
    EXPECT_TRUE(AdsManager::instance->IsMRECShowing());
    EXPECT_TRUE(flash->GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(flash->alpha(), 1.0f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(flash->alpha(), 1.0f) << "the fade waits 0.3 s";
    // 0.3 + 0.25 = 0.55 s after the show the fade is under way, so the alpha lies strictly between
    // 0 and 1. At 0.85 s it has ended and the node is switched off.
    StepSeconds(0.25);
    EXPECT_GT(flash->alpha(), 0.0f);
    EXPECT_LT(flash->alpha(), 1.0f);
    StepSeconds(0.3);
    EXPECT_FALSE(flash->GetNode().ActiveSelf()) << "off once faded";
}

TEST_F(FinishScreenTest, ButtonsVibrateClickHideTheRectangleThenLeave) {
    struct Case {
        const char* button;
        LevelKey after;
        bool lobby;
    };
    // Each button starts from Orange: Next leads to the key that follows it, Replay to Orange
    // again, and Home to no level at all, with the lobby showing.
    const Case cases[] = {
        {"NextButton", NextAfter(LevelKey::Orange), false},
        {"ReplayButton", LevelKey::Orange, false},
        {"HomeButton", LevelKey::None, true},
    };
    User()->SetVibration(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        PlayTestLevel(LevelKey::Orange);
        // Held as a Ref because the tap destroys this controller, and the test then has to see
        // that it is gone.
        engine::Ref<BaseLevelController> finished(GM()->CurrentLevelController());
        Finish(true);
        // Waits until the flash has ended, which is the case by 0.85 s, so the tap meets the
        // screen in its settled state.
        StepSeconds(1.0);
        const std::size_t vibrations = Vibrations().size();
        engine::AudioRecorder::Clear();
        // The counter is static and keeps growing across levels, so the test compares with its
        // value before the tap: one more for Next and Replay, unchanged for Home.
        const int starts = TestLevel::starts;
        h->Tap(ButtonOf(c.button)->NodePtr());
        EXPECT_EQ(Vibrations().size(), vibrations + 1);
        EXPECT_EQ(PlayCount("audio/Click"), 1);
        EXPECT_FALSE(AdsManager::instance->IsMRECShowing());
        EXPECT_FALSE(finish->isShowing);
        EXPECT_FALSE(finished) << "the finished level is gone";
        EXPECT_EQ(GM()->CurrentLevel(), c.after);
        EXPECT_EQ(TestLevel::starts, starts + (c.lobby ? 0 : 1));
        Step();
        EXPECT_EQ(LobbyShowing(), c.lobby);
    }
}

TEST_F(FinishScreenTest, NextFromTheLastLevelPlaysTheFirst) {
    // With a single level, going on to the first one would look the same as a replay, so the test
    // needs at least two.
    ASSERT_GE(Levels()->LevelConfigs().size(), 2u);
    PlayTestLevel(Levels()->LevelConfigs().back()->LevelKey);
    Finish(false);
    StepSeconds(1.0);
    h->Tap(ButtonOf("NextButton")->NodePtr());
    EXPECT_EQ(GM()->CurrentLevel(), Levels()->LevelConfigs().front()->LevelKey);
}

// Collects the offer's two notices, accept and refuse, in one list, so a test can check how many
// were raised and in which order.
class AdOfferTest : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        ASSERT_TRUE(Boot());
        PlayTestLevel();
        offer = Screen<UIScreenAdsTool>();
        ASSERT_NE(offer, nullptr);
        UIScreenAdsTool::OnAcceptWatchAds.Add([this] { events.push_back("accept"); });
        UIScreenAdsTool::OnRefuseWatchAds.Add([this] { events.push_back("refuse"); });
    }
    bool CloseShown() { return offer->CloseButton()->GetNode().ActiveSelf(); }
    UIScreenAdsTool* offer = nullptr;
    std::vector<std::string> events;
};

TEST_F(AdOfferTest, SlidesInBecomesTappableAndShowsCloseAfter3RealSeconds) {
    EXPECT_FALSE(CloseShown()) << "OnInit hides the close button";
    offer->OnShow();
    engine::RectTransform& panel = offer->ItemButton()->GetNode().Parent()->Transform();
    // The item button's parent is the panel that slides. It starts at -300 and rests at 150, and
    // the canvas group takes no input until it has arrived.
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, -300);
    EXPECT_FALSE(offer->cvGroup->interactable());
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, 150);
    EXPECT_TRUE(offer->cvGroup->interactable());
    StepRealSeconds(2.0);
    EXPECT_FALSE(CloseShown());
    // Shown again before the first 3 s are over. Had the first timer kept running, the close
    // button would be out after 2.0 + 2.9 = 4.9 s, yet it has to appear only about 3 s after this
    // second call.
    offer->OnShow();  // again: the 3 s start over
    StepRealSeconds(2.9);
    EXPECT_FALSE(CloseShown());
    StepRealSeconds(0.15);
    EXPECT_TRUE(CloseShown());

    // Real time: a stopped game clock does not hold the close button back.
    offer->OnHide();
    EXPECT_FALSE(CloseShown());
    // With the game clock stopped, the reveal and the slide come apart: the close button runs on
    // real time and still appears, while the slide stands still and leaves the canvas group
    // locked.
    engine::Time::SetTimeScale(0);
    Step();
    offer->OnShow();
    StepRealSeconds(3.05);
    EXPECT_TRUE(CloseShown());
    EXPECT_FALSE(offer->cvGroup->interactable()) << "the scaled slide waits for the game clock";
    // The time scale is global, so the game clock is started again before the remaining steps.
    engine::Time::SetTimeScale(1);

    // A hide kills the pending reveal.
    offer->OnHide();
    Step();
    offer->OnShow();
    StepRealSeconds(1.0);
    offer->OnHide();
    // The hide came 1 s into the wait, so 4 s have passed since the show. A reveal that was still
    // pending would have fired at 3 s.
    StepRealSeconds(3.0);
    EXPECT_FALSE(CloseShown());
}

TEST_F(AdOfferTest, ItemTapSendsUnlockPartBeforeTheRewardAndCloseRefuses) {
    ToolSprite a, b, c;
    a.StepIndex = 2, a.Sprite = "ui/star_gold";
    b.StepIndex = 4, b.Sprite = "ui/watch_ad";
    c.StepIndex = 4, c.Sprite = "ui/hand";
    // Two entries share step 4 on purpose, so the lookup has to settle on one of them, and step 9
    // is left without any.
    offer->LoadConfig({a, b, c});
    offer->UpdateAdsItemSprite(4);
    EXPECT_EQ(offer->ItemImage()->spriteName(), "ui/watch_ad") << "the first entry of the step";
    const engine::Vector2 size = offer->ItemImage()->Transform().sizeDelta();
    EXPECT_NEAR(size.x, 310, 1e-3) << "fitted into the 320 x 320 frame with an inset of 10";
    // The picture is three times as wide as it is high, so the width sets the limit: 320 - 10 =
    // 310 wide and 310 * 100 / 300, about 103.3, high.
    EXPECT_NEAR(size.y, 310 * 100 / 300.0f, 1e-3);
    // Announced before the call, because asking for a step without an entry logs this error.
    AllowError("no picture for step 9");
    offer->UpdateAdsItemSprite(9);
    EXPECT_EQ(offer->ItemImage()->spriteName(), "ui/watch_ad") << "no entry: left as it is";

    User()->SetVibration(true);
    offer->OnShow();
    StepSeconds(0.3);
    AnalyticsManager::instance->ClearRecordedEvents();
    engine::AudioRecorder::Clear();
    const std::size_t vibrations = Vibrations().size();
    // The check runs inside the accept notice itself, because afterwards it could no longer tell
    // whether the analytics event went out before or after the reward. The expected part ends in
    // the sprite's name without its folder: "ui/watch_ad" gives "watch_ad".
    UIScreenAdsTool::OnAcceptWatchAds.Add([this] {
        const auto& recorded = AnalyticsManager::instance->RecordedEvents();
        ASSERT_FALSE(recorded.empty()) << "the analytics event goes out before the video";
        EXPECT_EQ(recorded.back().name, "unlock_part");
        EXPECT_EQ(recorded.back().parameters,
                  (std::vector<std::pair<std::string, std::string>>{{"part", "orange_watch_ad"}}));
    });
    h->Tap(offer->ItemButton()->NodePtr());  // the ad layer's debug switch: the reward at once
    EXPECT_EQ(events, (std::vector<std::string>{"accept"}));
    EXPECT_EQ(Vibrations().size(), vibrations + 1);
    EXPECT_EQ(PlayCount("audio/Click"), 1);
    EXPECT_TRUE(h->Logs().Contains(engine::LogLevel::Info, "OnAcceptWatchAds Invoke"));
    EXPECT_TRUE(offer->isShowing) << "the screen never hides itself";

    StepRealSeconds(3.0);
    h->Tap(offer->CloseButton()->NodePtr());
    EXPECT_EQ(events, (std::vector<std::string>{"accept", "refuse"}));
    // The recorder has not been cleared since the item tap, so 2 stands for one click from each of
    // the two buttons.
    EXPECT_EQ(PlayCount("audio/Click"), 2);
}

TEST_F(AdOfferTest, NoVideoReadyToastsOnEveryTapAndRaisesNothing) {
    // Turns off the debug switch that grants the reward at once, so a tap now depends on a video
    // being ready, and here none is.
    AdsManager::instance->isDebug = false;
    offer->LoadSprite("ui/star_gold");
    offer->OnShow();
    StepSeconds(0.3);
    AnalyticsManager::instance->ClearRecordedEvents();
    h->Tap(offer->ItemButton()->NodePtr());
    h->Tap(offer->ItemButton()->NodePtr());
    EXPECT_TRUE(events.empty());
    int unlocks = 0;
    // The comparison adds 1 for a match and 0 otherwise, so other analytics events do not disturb
    // the count.
    for (const auto& e : AnalyticsManager::instance->RecordedEvents()) unlocks += e.name == "unlock_part";
    EXPECT_EQ(unlocks, 2) << "each tap still reports the offered item";
    int toasts = 0;
    for (const auto& t : platform::Device::StandIns().toasts.Records())
        toasts += t.text == "Ads not ready yet!";
    EXPECT_EQ(toasts, 2);
    EXPECT_TRUE(offer->isShowing);
}

}  // namespace
