// The settings, rate, coming-soon and no-internet popups on the real "Game" scene.

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/services/ads/mrec/MRECCollapManager.h"
#include "game/services/review/ReviewClient.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/popups/PopupNointernet.h"
#include "game/shell/popups/PopupSetting.h"
#include "game/shell/popups/RateUs.h"
#include "game/shell/popups/UIPopupComingSoon.h"
#include "tests/game/shell/ScreensEnv.h"

using namespace screenstest;

namespace {

class SettingsTest : public BootedGame {
protected:
    // Steps 0.3 s after the show so that the opening animation is over before a test reads the
    // panel or taps it. The pointer belongs to the current boot, so a test that restarts has to
    // call this again.
    PopupSetting* Open() {
        auto* p = Popup<PopupSetting>();
        UI()->ShowPopup<PopupSetting>();
        StepSeconds(0.3);
        return p;
    }
    engine::Node* Switch(PopupSetting* p, const char* name) { return p->panel->NodePtr()->Find(name); }
    std::string Label(PopupSetting* p, const char* name) {
        return Switch(p, name)->Find("Label")->GetComponent<engine::Text>()->text();
    }
};

TEST_F(SettingsTest, SwitchesAreStoredAtOnceAppliedAndSurviveARestart) {
    // Comes before the first boot so that the settings are kept on disk and can be read back after
    // the restart below.
    UseDiskPrefs();
    ASSERT_TRUE(Boot());
    PopupSetting* popup = Open();
    EXPECT_FLOAT_EQ(popup->canvasGroup->alpha(), 1.0f);
    EXPECT_EQ(popup->panel->localScale(), (engine::Vector3{1, 1, 1})) << "scaled in";
    EXPECT_TRUE(AdsManager::instance->IsMRECShowing());
    EXPECT_EQ(Label(popup, "Music"), "ON");
    // Valid for this boot only. After the restart the test asks the audio manager for its source
    // again.
    engine::AudioSource* music = AudioManager::Instance()->musicSource.Get();
    ASSERT_TRUE(music->isPlaying());

    // Music: off at once, saved at once.
    engine::AudioRecorder::Clear();
    // The recorder was emptied just before, so the count of one below belongs to this tap alone.
    h->Tap(Switch(popup, "Music"));
    EXPECT_EQ(PlayCount("audio/Click"), 1);
    EXPECT_FALSE(User()->HasMusic());
    EXPECT_TRUE(music->mute());
    EXPECT_TRUE(music->isPlaying()) << "muted, still running";

    // Sound: the click of this tap still plays, later clicks are silent.
    engine::AudioRecorder::Clear();
    h->Tap(Switch(popup, "Sound"));
    EXPECT_EQ(PlayCount("audio/Click"), 1);
    EXPECT_FALSE(User()->HasSound());
    EXPECT_FALSE(AudioManager::Instance()->isSoundOn);
    // The recorder is not cleared here, so a count that stays at 1 means this tap added no click
    // to the one from the Sound tap.
    h->Tap(Switch(popup, "Vibrate"));
    EXPECT_EQ(PlayCount("audio/Click"), 1) << "silent under the new switch";
    EXPECT_FALSE(User()->HasVibration());
    // Stored values are checked straight after each tap, but the labels only after 0.3 s, which
    // leaves the switches time to finish moving.
    StepSeconds(0.3);
    EXPECT_EQ(Label(popup, "Music"), "OFF");
    EXPECT_EQ(Label(popup, "Sound"), "OFF");
    EXPECT_EQ(Label(popup, "Vibrate"), "OFF");

    h->Tap(popup->panel->NodePtr()->Find("CloseButton"));
    // A single frame is enough because closing this popup drops the alpha straight to 0 instead of
    // fading it.
    Step();
    EXPECT_FLOAT_EQ(popup->canvasGroup->alpha(), 0.0f);
    EXPECT_FALSE(AdsManager::instance->IsMRECShowing());

    // The app is killed without a save of its own: every switch was stored when it changed.
    Restart();
    ASSERT_TRUE(Boot());
    EXPECT_FALSE(User()->HasMusic());
    EXPECT_FALSE(User()->HasSound());
    EXPECT_FALSE(User()->HasVibration());
    EXPECT_FALSE(AudioManager::Instance()->isSoundOn);
    EXPECT_TRUE(AudioManager::Instance()->musicSource->mute()) << "the lobby's music starts muted";
    popup = Open();
    EXPECT_EQ(Label(popup, "Music"), "OFF") << "the knobs move to the stored state";
    // The Off node marks where the knob rests when a switch is off. Comparing with its x keeps the
    // check free of layout numbers.
    const float offX = Switch(popup, "Music")->Find("Off")->Transform().anchoredPosition().x;
    EXPECT_FLOAT_EQ(Switch(popup, "Music")->Find("Knob")->Transform().anchoredPosition().x, offX);

    // Music back on: unmuted at once.
    h->Tap(Switch(popup, "Music"));
    EXPECT_TRUE(User()->HasMusic());
    EXPECT_FALSE(AudioManager::Instance()->musicSource->mute());
}

// Boots the game for each test and keeps the popup with its review client, so that a test can
// count the review requests that a rating causes.
class RateTest : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        ASSERT_TRUE(Boot());
        rate = Popup<RateUs>();
        ASSERT_NE(rate, nullptr);
        review = rate->reviewClient.Get();
        ASSERT_NE(review, nullptr);
    }
    // Gives one letter per star image in array order, "G" for the gold sprite and "s" for any
    // other, so a rating of three reads G, G, G, s, s.
    std::vector<std::string> Stars() {
        std::vector<std::string> out;
        for (auto& i : rate->imgArray) out.push_back(i->spriteName() == "ui/star_gold" ? "G" : "s");
        return out;
    }
    RateUs* rate = nullptr;
    ReviewClient* review = nullptr;
};

TEST_F(RateTest, OpensOncePerRunAndSlidesDown) {
    engine::RectTransform& panel = *rate->_contentPanel.Get();
    // Has to be read before OnShow, while the panel still waits 500 above its resting place. A
    // panel waiting at y 500 must therefore end its slide at 0.
    const float shown = panel.anchoredPosition().y - 500;  // moved up at start
    rate->OnShow();
    EXPECT_EQ(rate->ShowCount(), 1);
    EXPECT_TRUE(AdsManager::instance->IsMRECShowing());
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, shown);
    EXPECT_EQ(Stars(), (std::vector<std::string>{"s", "s", "s", "s", "s"}));
    EXPECT_FALSE(rate->btnRate->GetNode().ActiveSelf()) << "the rate button is hidden from the start";
    h->Tap(rate->btnClose->NodePtr());
    Step();
    EXPECT_FLOAT_EQ(rate->canvasGroup->alpha(), 0.0f);
    EXPECT_FALSE(AdsManager::instance->IsMRECShowing());
    // The show count stays at 1 and the canvas stays transparent, which tells an ignored call from
    // one that opened the popup and closed it again.
    rate->OnShow();  // a second offer in the same run does nothing
    Step();
    EXPECT_EQ(rate->ShowCount(), 1);
    EXPECT_FLOAT_EQ(rate->canvasGroup->alpha(), 0.0f);
}

TEST_F(RateTest, ThirdStarTurnsStarsGoldOneByOneAndClosesWithoutAReview) {
    rate->OnShow();
    StepSeconds(0.3);
    // The buttons count from zero, so index 2 is the third star and rateCount holds 2, not 3. The
    // first star turns gold with the tap itself and one more follows every 0.1 s: one at 0 s, two
    // at 0.1 s, three at 0.2 s.
    h->Tap(rate->btnArray[2]->NodePtr());
    EXPECT_EQ(rate->rateCount, 2);
    EXPECT_EQ(Stars(), (std::vector<std::string>{"G", "s", "s", "s", "s"}));
    StepSeconds(0.1);
    EXPECT_EQ(Stars(), (std::vector<std::string>{"G", "G", "s", "s", "s"}));
    StepSeconds(0.1);
    EXPECT_EQ(Stars(), (std::vector<std::string>{"G", "G", "G", "s", "s"}));
    StepSeconds(0.3);
    // The steps so far add up to 0.1 + 0.1 + 0.3 = 0.5 s since the tap, so the popup is still up.
    // The next 0.2 s reach 0.7 s, past the 0.65 s at which it closes.
    EXPECT_FLOAT_EQ(rate->canvasGroup->alpha(), 1.0f);
    StepSeconds(0.2);  // 0.5 s of stars + 0.15 s
    EXPECT_FLOAT_EQ(rate->canvasGroup->alpha(), 0.0f);
    EXPECT_EQ(review->RequestCount(), 0);
}

TEST_F(RateTest, FifthStarAsksForOneReviewWhateverTheTapsDuringTheRating) {
    rate->OnShow();
    StepSeconds(0.3);
    h->Tap(rate->btnArray[4]->NodePtr());
    // Taps indices 4, 3, 2 and 1 while the first rating is still running. If one of them were
    // accepted, rateCount would drop below 4 or a second review would be requested.
    for (int i = 0; i < 4; ++i) h->Tap(rate->btnArray[4 - i]->NodePtr());  // impatient taps
    StepSeconds(1.0);
    EXPECT_EQ(review->RequestCount(), 1);
    EXPECT_EQ(rate->rateCount, 4) << "later taps changed nothing";
    EXPECT_EQ(Stars(), (std::vector<std::string>{"G", "G", "G", "G", "G"}));
    EXPECT_FLOAT_EQ(rate->canvasGroup->alpha(), 0.0f);
}

// Keeps the sliding panel and its close button at hand, since these tests compare the panel's
// position and the button's state at several moments of a slide.
class ComingSoonTest : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        ASSERT_TRUE(Boot());
        popup = Popup<UIPopupComingSoon>();
        ASSERT_NE(popup, nullptr);
        panel = popup->canvasGroup->NodePtr()->Find("Panel");
        close = panel->Find("CloseButton")->GetComponent<engine::Button>();
    }
    // Read anew on each call because the panel moves between steps.
    float Y() const { return panel->Transform().anchoredPosition().y; }
    UIPopupComingSoon* popup = nullptr;
    engine::Node* panel = nullptr;
    engine::Button* close = nullptr;
};

TEST_F(ComingSoonTest, TheMysteryTileOpensItAndItClosesByItsButton) {
    EXPECT_FLOAT_EQ(Y(), popup->HiddenPosition().y) << "1000 above its place after OnInit";
    // The button is locked while the popup is hidden, and it is unlocked again by the time the
    // opening slide has ended.
    EXPECT_FALSE(close->interactable());
    // The mystery tile is the last of a long grid, below the view: its click.
    UI()->GetScreen<UIScreenLevelSelection>()
        ->_itemMysteryMonster->GetNode()
        .GetComponent<engine::Button>()
        ->Press();
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(popup->canvasGroup->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Y(), popup->ShownPosition().y);
    EXPECT_TRUE(close->interactable());
    EXPECT_TRUE(AdsManager::instance->IsMRECShowing());
    h->Tap(close->NodePtr());
    // The lock and the hiding of the ad rectangle are expected right after the tap. Only the
    // canvas waits: at 0.25 s it is still opaque, at 0.35 s it is gone.
    EXPECT_FALSE(close->interactable());
    EXPECT_FALSE(AdsManager::instance->IsMRECShowing());
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(popup->canvasGroup->alpha(), 1.0f) << "the canvas hides 300 ms after the close";
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(popup->canvasGroup->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Y(), popup->HiddenPosition().y);
}

TEST_F(ComingSoonTest, ClosingDuringTheOpeningSlideNeverDisplacesLaterOpenings) {
    const float shown = popup->ShownPosition().y;
    // Repeats the interrupted opening because an error in the resting position could add up. A
    // slide measured from wherever the panel was stopped would drift a little further each round
    // and show in the final check.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        popup->OnShow();
        StepSeconds(0.1);  // mid-slide
        close->Press();    // the button slides under the finger: its click, as a tap that stays on it
        // Outlasts the 300 ms until the canvas hides, so each round starts from a fully closed
        // popup.
        StepSeconds(0.5);
        EXPECT_FLOAT_EQ(Y(), popup->HiddenPosition().y);
        EXPECT_FLOAT_EQ(popup->canvasGroup->alpha(), 0.0f);
    }
    popup->OnShow();
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Y(), shown) << "it opens where it was laid out";
}

TEST_F(ComingSoonTest, ReopeningDuringTheClosingSlideKeepsThePopupOpen) {
    popup->OnShow();
    StepSeconds(0.3);
    popup->OnHide();
    // Halfway through the 300 ms closing, so the hide of the canvas is still pending when the
    // popup is shown again.
    StepSeconds(0.15);
    popup->OnShow();
    // Goes well past the moment of the first close's hide, at 0.15 + 0.5 = 0.65 s after OnHide. A
    // hide that had not been cancelled would have made the canvas transparent by now.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(popup->canvasGroup->alpha(), 1.0f)
        << "the earlier close does not hide the reopened popup";
    EXPECT_FLOAT_EQ(Y(), popup->ShownPosition().y);
    EXPECT_TRUE(close->interactable());
}

class NoInternetTest : public BootedGame {};

TEST_F(NoInternetTest, CoverFollowsReachabilityEveryFrameAndOkOpensTheWifiSettings) {
    ASSERT_TRUE(Boot());
    auto* cover = engine::World::Get().FindFirstObjectOfType<PopupNointernet>();
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->isShow);
    EXPECT_FALSE(cover->content->ActiveSelf());
    auto& network = platform::Device::StandIns().network;

    // The test drives the device's reachability directly, and the cover has to notice the change
    // by itself within the next frame.
    network.Set(platform::NetworkReachability::NotReachable);
    Step();  // the change is seen from this frame on
    EXPECT_TRUE(cover->isShow);
    EXPECT_TRUE(cover->content->ActiveSelf());
    // It covers the game: a tap on the lobby's settings button lands on the cover.
    h->Tap(cover->btnOk->NodePtr());
    EXPECT_EQ(platform::Device::StandIns().intents.WifiSettingsCount(), 1);
    EXPECT_EQ(platform::Device::StandIns().intents.Records().back().action, "android.settings.WIFI_SETTINGS");
    // Opening the settings must not dismiss the cover. Only a change of reachability does, so 30
    // frames without one leave it up.
    Step(30);
    EXPECT_TRUE(cover->isShow) << "stays up until the network is back";

    // Mobile data and a local network both count as connected. The second outage in between checks
    // that the cover can come back after it has been hidden once.
    network.Set(platform::NetworkReachability::ReachableViaCarrierDataNetwork);
    Step();
    EXPECT_FALSE(cover->isShow);
    EXPECT_FALSE(cover->content->ActiveSelf());
    network.Set(platform::NetworkReachability::NotReachable);
    Step();
    EXPECT_TRUE(cover->isShow);
    network.Set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    Step();
    EXPECT_FALSE(cover->isShow);
}

}  // namespace
