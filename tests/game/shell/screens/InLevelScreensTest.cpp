// The in-level screen, the progress bar and the step-success overlay on the real "Game" scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/audio/Audio.h"
#include "engine/core/RectTransform.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/popups/PopupSetting.h"
#include "game/shell/screens/StepCompleteFx.h"
#include "game/shell/screens/UIScreenIngame.h"
#include "game/shell/screens/UIScreenProgress.h"
#include "tests/game/shell/ScreensEnv.h"

using namespace screenstest;

namespace {

// These tests drive the in-level screen and the progress bar through a booted game: load the test
// level, fetch a screen, call its show or hide, step the clock, then read positions, recorded
// sounds, analytics and saved preferences. A tap goes through the harness, so a button has to be
// reachable at that moment. The recorders and preferences outlive a single call, which is why the
// tests clear them or take a count beforehand. The step-success overlay has its own fixture
// further down.
class InLevelScreensTest : public BootedGame {};

TEST_F(InLevelScreensTest, TapToStartOverlayButtonsSlideBackAndFirstStartIsRecordedOnce) {
    ASSERT_TRUE(Boot());
    PlayTestLevel();
    auto* ingame = Screen<UIScreenIngame>();
    ASSERT_NE(ingame, nullptr);
    EXPECT_FALSE(ingame->isShowing) << "hidden by OnInit";
    // Read before OnShow, because the show moves the button 100 units to the left at once; reading
    // it later would give the start of the slide instead of its end.
    const engine::Vector2 home = ingame->btnHome->Transform().anchoredPosition();
    ingame->OnShow();
    EXPECT_TRUE(ingame->_startGameGO->ActiveSelf());
    EXPECT_FLOAT_EQ(ingame->btnHome->Transform().anchoredPosition().x, home.x - 100);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(ingame->btnHome->Transform().anchoredPosition().x, home.x);

    // Walks the whole event list on each call and adds 1 per match, so the result is a running
    // total: a second level_start would turn the later check from 1 into 2.
    auto count = [] {
        int n = 0;
        for (const auto& e : AnalyticsManager::instance->RecordedEvents()) n += e.name == "level_start";
        return n;
    };
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(engine::Prefs::HasKey("level_orange"));

    // The overlay's tap: overlay off, vibration, click.
    User()->SetVibration(true);
    // The vibration list is compared with its earlier size, while the audio recorder is emptied,
    // so both checks measure just the tap.
    const std::size_t before = Vibrations().size();
    engine::AudioRecorder::Clear();
    h->Tap(ingame->_startGameGO.Get());
    EXPECT_FALSE(ingame->_startGameGO->ActiveSelf());
    EXPECT_EQ(Vibrations().size(), before + 1);
    EXPECT_EQ(PlayCount("audio/Click"), 1);

    // The same level again in the run: no second "level_start".
    PlayTestLevel();
    // The overlay and the buttons start over with this show, but the analytics total must stay at
    // 1.
    ingame->OnShow();
    EXPECT_EQ(count(), 1);
}

// Leaving for the lobby must work with an empty soundSource. The state needs two boots: the first
// saves the sound switch as off, the second starts from that record. Disk preferences have to be
// chosen before the first boot, so that the record is there after Restart.
TEST_F(InLevelScreensTest, HomeReachesTheLobbyEvenWhenNoSoundEverPlayed) {
    // Sound off in the saved record since start: the audio manager never made a sound source.
    UseDiskPrefs();
    ASSERT_TRUE(Boot());
    User()->SetSound(false);
    Restart();
    ASSERT_TRUE(Boot());
    ASSERT_FALSE(User()->HasSound());
    PlayTestLevel();
    auto* ingame = Screen<UIScreenIngame>();
    ingame->OnShow();
    // Guards the premise: if some sound had created the source by now, the tap below would no
    // longer exercise the empty case.
    ASSERT_FALSE(AudioManager::Instance()->soundSource) << "no sound has played";
    h->Tap(ingame->btnHome->NodePtr());
    Step();
    EXPECT_TRUE(LobbyShowing());
    EXPECT_EQ(GM()->CurrentLevelController(), nullptr);
}

TEST_F(InLevelScreensTest, HomeStopsThePlayingSoundThenClicksAndGoesToTheLobby) {
    ASSERT_TRUE(Boot());
    PlayTestLevel();
    auto* ingame = Screen<UIScreenIngame>();
    ingame->OnShow();
    AudioManager* audio = AudioManager::Instance();
    // A two-second clip is still running when Home is tapped, since no time is stepped in between.
    audio->PlaySound(AudioType::Grimace_Transform);  // 2 s
    ASSERT_TRUE(audio->soundSource->isPlaying());
    // Emptied after PlaySound, so the Play call of the long clip does not appear in the list
    // below.
    engine::AudioRecorder::Clear();
    h->Tap(ingame->btnHome->NodePtr());
    // Stop and Play calls go into one list in the order they were recorded, and other kinds are
    // left out. Comparing the whole list checks order and count together: a click before the stop,
    // or a second click, fails.
    std::vector<std::string> calls;
    for (const auto& c : engine::AudioRecorder::Calls())
        if (c.kind == engine::AudioCallKind::Stop || c.kind == engine::AudioCallKind::Play)
            calls.push_back(std::string(engine::ToString(c.kind)) + " " + c.clip);
    EXPECT_EQ(calls, (std::vector<std::string>{"Stop audio/Grimace_Transform", "Play audio/Click"}))
        << "the sound that was playing ends, then the click";
    Step();
    EXPECT_TRUE(LobbyShowing());
}

TEST_F(InLevelScreensTest, SettingsButtonOpensTheSettingsPopup) {
    ASSERT_TRUE(Boot());
    PlayTestLevel();
    auto* ingame = Screen<UIScreenIngame>();
    ingame->OnShow();
    // Lets the 100-unit button slide finish, so the tap lands on the button at its resting place.
    StepSeconds(0.3);
    h->Tap(ingame->btnSetting->NodePtr());
    Step();
    EXPECT_FLOAT_EQ(Popup<PopupSetting>()->canvasGroup->alpha(), 1.0f);
}

// The rest position has to be captured once, from the layout. If a later show or hide captured it
// again while the panel was displaced, the panel would settle somewhere else, for example 400
// units too high.
TEST_F(InLevelScreensTest, ProgressSlidesFromAboveResetsTheFillAndTakesItsRestPositionOnce) {
    ASSERT_TRUE(Boot());
    auto* progress = Screen<UIScreenProgress>();
    engine::RectTransform& panel = progress->cvGroup->NodePtr()->Find("Panel")->Transform();
    auto* fill = panel.NodePtr()->Find("Fill")->GetComponent<engine::Image>();
    // Taken before any show or hide, so it is the position from the scene data.
    const engine::Vector2 laidOut = panel.anchoredPosition();

    // A hide before any show takes the laid-out place as the rest position first.
    progress->OnHide();
    EXPECT_EQ(progress->DefaultPos(), (engine::Vector3{laidOut.x, laidOut.y, 0}));
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, laidOut.y + 400);

    progress->OnShow();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, laidOut.y + 400);
    // Progress is given in percent and the fill runs from 0 to 1, so 40 becomes 0.4.
    progress->UpdateProgress(40);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.4f);
    // Stops partway through the slide, so that the next show has an unfinished slide and a
    // non-zero fill to reset.
    StepSeconds(0.15);
    progress->OnShow();  // again: from 400 above, fill back to 0
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, laidOut.y + 400);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, laidOut.y);
    EXPECT_TRUE(progress->isShowing);

    // isShowing stays true during the slide out, so code that reads it right after OnHide still
    // sees a showing screen.
    progress->OnHide();
    EXPECT_TRUE(progress->isShowing) << "the canvas hides when the slide completes";
    StepSeconds(0.3);
    EXPECT_FALSE(progress->isShowing);
    // By now the panel has moved up and down twice, and the stored rest position must still equal
    // the layout.
    EXPECT_EQ(progress->DefaultPos(), (engine::Vector3{laidOut.x, laidOut.y, 0}));
}

// The overlay's tests share this fixture, which boots the game and looks up the banner image and
// the particle system by node name. Renaming "Success" or "Fx" in the scene breaks the setup, not
// one single test.
class StepCompleteFxTest : public BootedGame {
protected:
    // The base SetUp runs first and Boot second; the screen lookup needs the booted scene. The
    // null check on fx comes before the lines that go through its canvas group.
    void SetUp() override {
        BootedGame::SetUp();
        ASSERT_TRUE(Boot());
        fx = Screen<StepCompleteFx>();
        ASSERT_NE(fx, nullptr);
        success = fx->cvGroup->NodePtr()->Find("Success")->GetComponent<engine::Image>();
        particles = fx->cvGroup->NodePtr()->Find("Fx")->GetComponent<engine::UIParticleSystem>();
    }
    // Plain pointers into the scene, which own nothing. GoogleTest builds a new fixture object for
    // each test, so they start as null and are filled again by SetUp.
    StepCompleteFx* fx = nullptr;
    engine::Image* success = nullptr;
    engine::UIParticleSystem* particles = nullptr;
};

// The "Great!" banner sits between the top buttons (top 180 units) and the character's face: even
// zoomed in (x1.1, 100 up) the characters' eyes and mouths stay below 1500.
TEST_F(StepCompleteFxTest, TheBannerStaysClearOfTheTopBandAndTheFace) {
    const std::array<engine::Vector3, 4> c = success->Transform().GetWorldCorners();
    // Taking the minimum and maximum over the four corners makes the check independent of the
    // order in which they are listed.
    float yMin = c[0].y, yMax = c[0].y;
    for (const engine::Vector3& p : c) {
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    // Y grows upwards here: the top of the banner may reach 1920 - 180 = 1740 and its bottom must
    // not go below 1500, which leaves a band of 240 units.
    EXPECT_LE(yMax, 1920 - 180) << "clear of Home, Settings and the progress bar";
    EXPECT_GE(yMin, 1500) << "clear of the character's face";
}

// The self-hide has to run on real time, because a scaled timer would stand still at time scale 0
// and leave the overlay up.
TEST_F(StepCompleteFxTest, HidesItselfAfter2RealSecondsEvenAtTimeScaleZero) {
    engine::AudioRecorder::Clear();
    fx->OnShow();
    EXPECT_EQ(PlayCount("audio/Step_Done"), 1);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_FLOAT_EQ(success->alpha(), 1.0f);
    engine::Time::SetTimeScale(0);
    Step();
    // One second in, half of the 2 s wait, the overlay must still be there; the second call
    // completes the wait.
    StepRealSeconds(1.0);
    EXPECT_TRUE(fx->isShowing);
    StepRealSeconds(1.0);
    EXPECT_FALSE(fx->isShowing) << "real-time self-hide";
    EXPECT_FALSE(fx->HideTween().IsActive());
    EXPECT_FALSE(engine::Tween::IsTweening(success)) << "the blink is killed with the hide";
    // The time scale is global, so it goes back to 1 before the test ends. The checks above are
    // EXPECTs, which do not return early, so this line is reached even when one fails.
    engine::Time::SetTimeScale(1);
}

// The banner's alpha goes from 1 to 0 in 0.2 s and back in another 0.2 s. The wide tolerance of
// 0.3 at the midpoint accepts an eased curve as well as a straight one.
TEST_F(StepCompleteFxTest, BlinksAndAShowWhileShowingRestartsThe2Seconds) {
    fx->OnShow();
    StepSeconds(0.1);
    EXPECT_NEAR(success->alpha(), 0.5f, 0.3f);
    StepSeconds(0.1);
    EXPECT_NEAR(success->alpha(), 0.0f, 1e-4);
    StepSeconds(0.2);
    EXPECT_NEAR(success->alpha(), 1.0f, 1e-4) << "back and forth";
    // The first show is now 0.4 + 1.5 = 1.9 s old, just short of its hide at 2 s. After the second
    // show another 1.5 s pass, 3.4 s after the first, so a leftover first timer would already have
    // hidden the overlay. The last 0.5 s complete the second show's own 2 s.
    StepRealSeconds(1.5);
    fx->OnShow();
    StepRealSeconds(1.5);
    EXPECT_TRUE(fx->isShowing) << "the second show restarted the self-hide";
    StepRealSeconds(0.5);
    EXPECT_FALSE(fx->isShowing);
}

TEST_F(StepCompleteFxTest, KillingGameplayCancelsTheSelfHide) {
    fx->OnShow();
    StepRealSeconds(0.5);
    // The self-hide belongs to the "GAMEPLAY" group, so killing the group also removes the
    // overlay's own way of going away. Whoever kills it has to hide the overlay, which the end of
    // this test checks for the lobby path.
    engine::Tween::Kill("GAMEPLAY");
    StepRealSeconds(3.0);
    EXPECT_TRUE(fx->isShowing) << "the killed self-hide never runs";
    // The game flow hides the overlay when it destroys a level.
    PlayTestLevel();
    // No step follows, so the hide must happen in the part of GoLobby that runs as soon as the
    // task starts.
    engine::StartTask(GM(), GM()->GoLobby());
    EXPECT_FALSE(fx->isShowing);
}

}  // namespace
