// The judge screen on the real "Game" scene: scores by verdict, the counter, the badge, the 5 s
// continuation and its owner.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenJudge.h"
#include "tests/game/shell/ScreensEnv.h"

using namespace screenstest;
using GrellTransform::JudgeType;

namespace {

// The judge tests play the test level, start a judgement with a chosen verdict and follow it along
// a 5 s timeline: the percentage and the picture fill during the first second, the badge is set by
// 2 s, the continuation and the hide come at 5 s. Start passes the current level controller as
// owner, and the continuation depends on that owner while the screen's own ending does not. Scores
// come from the global random generator, so a test that needs a known score seeds it right before
// Start.
class JudgeTest : public BootedGame {
protected:
    // The level is loaded before anything else is looked up, because Start hands its controller to
    // the screen as the owner. The parts are found by path below the screen's canvas group, so
    // moving a node in the scene means changing its path here.
    void SetUp() override {
        BootedGame::SetUp();
        ASSERT_TRUE(Boot());
        PlayTestLevel();
        judge = Screen<UIScreenJudge>();
        ASSERT_NE(judge, nullptr);
        engine::Node* root = judge->cvGroup->NodePtr();
        background = root->Find("Background")->GetComponent<engine::Image>();
        character = root->Find("CharacterPanel/Character")->GetComponent<engine::Image>();
        glow = root->Find("CharacterPanel/Glow");
        percent = root->Find("Percent")->GetComponent<engine::Text>();
        badge = root->Find("JudgePanel/Badge")->GetComponent<engine::Image>();
        word = root->Find("JudgePanel/Badge/Word")->GetComponent<engine::Text>();
        shadow = root->Find("CharacterPanel/Shadow")->GetComponent<engine::Image>();
        panel = root->Find("JudgePanel");
        fx = root->Find("FxPerfect")->GetComponent<engine::UIParticleSystem>();
    }
    // Starts a judge owned by the current level; the continuation counts its runs.
    void Start(JudgeType type) {
        judge->ShowJudge(
            type, [this] { ++done; }, GM()->CurrentLevelController());
    }
    UIScreenJudge* judge = nullptr;
    engine::Image* background = nullptr;
    engine::Image* character = nullptr;
    engine::Node* glow = nullptr;
    engine::Text* percent = nullptr;
    engine::Image* badge = nullptr;
    engine::Text* word = nullptr;
    engine::Image* shadow = nullptr;
    engine::Node* panel = nullptr;
    engine::UIParticleSystem* fx = nullptr;
    // Counts continuation runs over the whole test and is not reset by Start, so a double run
    // shows up as 2.
    int done = 0;
};

// Walks the three verdicts one after the other on the same screen, so it also checks that a new
// judgement replaces the look of the previous one.
TEST_F(JudgeTest, ScoreBadgeSoundAndGlowByVerdict) {
    struct Case {
        JudgeType type;
        int low, high;  // score range, inclusive
        const char* badge;
        const char* word;  // drawn over the badge picture
        const char* sound;
        bool glow, particles;
    };
    // Perfect has a fixed score, so its range is a single value. Bad has its own range, 80 to 89,
    // but shares the badge, the word and the sound with Nice.
    const Case cases[] = {
        {JudgeType::Perfect, 100, 100, "ui/judge_perfect", "Perfect!", "audio/Perfect", true, true},
        {JudgeType::Nice, 90, 99, "ui/judge_nice", "Nice!", "audio/Nice", false, false},
        {JudgeType::Bad, 80, 89, "ui/judge_nice", "Nice!", "audio/Nice", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The score comes from the engine's generator: a seeded run draws what the same seed draws.
        engine::Random::InitState(1234);
        // The upper bound of Range is exclusive, hence high + 1: Nice draws from Range(90, 100),
        // giving 90 to 99. Seeding again afterwards makes the screen draw the same number, which
        // holds as long as the score is the first draw after the seed. A new random call ahead of
        // it in ShowJudge would break this check.
        const int expected = c.low == c.high ? c.low : engine::Random::Range(c.low, c.high + 1);
        engine::Random::InitState(1234);
        engine::AudioRecorder::Clear();
        Start(c.type);
        EXPECT_EQ(judge->LastScore(), expected);
        EXPECT_EQ(PlayCount("audio/FillCharacterImage"), 1);
        EXPECT_EQ(glow->ActiveSelf(), c.glow);
        // Checkpoints from here on: 1 s for the finished counter and fill, 2 s for badge, word,
        // sound and particles, 2.5 s for the panel at full size, and 5.1 s for the hidden screen.
        StepSeconds(1.0);
        EXPECT_EQ(percent->text(), std::to_string(expected) + "%") << "the counter ends on the score";
        EXPECT_NEAR(character->fillAmount(), expected / 100.0f, 1e-5);
        StepSeconds(1.0);
        EXPECT_EQ(badge->spriteName(), c.badge);
        EXPECT_EQ(word->text(), c.word);
        EXPECT_EQ(PlayCount(c.sound), 1);
        EXPECT_EQ(fx->isPlaying(), c.particles);
        StepSeconds(0.5);
        EXPECT_EQ(panel->Transform().localScale(), (engine::Vector3{1, 1, 1}));
        EXPECT_FLOAT_EQ(panel->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
        StepSeconds(2.6);
        EXPECT_FALSE(judge->isShowing);
        // The Perfect case starts the particles; without this clear they could still be playing
        // when the Nice case expects them to be off.
        fx->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    }
    // Many seeds: the random verdicts stay in their ranges.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        // The score is available right after the start, so no time needs stepping. Both verdicts
        // draw from one seed in turn, and the second start comes while the first judgement is
        // still showing.
        Start(JudgeType::Nice);
        const int nice = judge->LastScore();
        Start(JudgeType::Bad);
        const int bad = judge->LastScore();
        EXPECT_GE(nice, 90);
        EXPECT_LE(nice, 99);
        EXPECT_GE(bad, 80);
        EXPECT_LE(bad, 89);
    }
}

TEST_F(JudgeTest, CounterShowsWholeNumbersAndTheContinuationRunsAt5s) {
    engine::Random::InitState(99);
    Start(JudgeType::Nice);
    EXPECT_TRUE(judge->isShowing);
    EXPECT_FLOAT_EQ(character->fillAmount(), 0);
    EXPECT_FLOAT_EQ(panel->GetComponent<engine::CanvasGroup>()->alpha(), 0);
    // Sixty frames are one second, the length of the counter. Checking each frame catches a
    // fraction such as "47.3%" that would be visible just in passing. The emptiness check must be
    // an ASSERT, since back() on an empty string is undefined.
    for (int i = 0; i < 60; ++i) {
        Step();
        const std::string t = percent->text();
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t.back(), '%');
        EXPECT_EQ(t.find('.'), std::string::npos) << t;
    }
    // With the 1 s from the loop this stops at 4.967 s, two frames before the end, where nothing
    // may have finished yet. The next two frames reach 5 s.
    StepSeconds(4.0 - 2.0 / 60);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(background->IsEnabled());
    StepSeconds(2.0 / 60);
    EXPECT_EQ(done, 1) << "5 s after the start";
    EXPECT_FALSE(judge->isShowing);
    EXPECT_FALSE(background->IsEnabled()) << "switched off at the end";
    // Waits well past the end to catch a continuation that runs twice.
    StepSeconds(3.0);
    EXPECT_EQ(done, 1) << "once";
}

// The picture fills over its shadow: the shadow is the same outline, drawn as a dark silhouette,
// so the unfilled part reads as "not yet" rather than as the finished picture.
TEST_F(JudgeTest, TheShadowIsADarkSilhouetteOfTheFinalPicture) {
    judge->LoadConfigs("lobby/ufo");
    EXPECT_EQ(shadow->spriteName(), "lobby/ufo");
    EXPECT_EQ(character->spriteName(), "lobby/ufo");
    const engine::Color c = shadow->color();
    // The largest of the three channels is below 0.25, so the others are too; a strongly coloured
    // tint would fail as well as a bright one.
    EXPECT_LT(std::max({c.r, c.g, c.b}), 0.25f) << "dark";
    EXPECT_GT(c.a, 0.5f) << "solid enough to read as a shape";
    // Here the smallest channel counts: if it is close to 1, the tint is practically white.
    const engine::Color full = character->color();
    EXPECT_GT(std::min({full.r, full.g, full.b}), 0.99f) << "the filled part shows the picture's own colours";
}

// The end of a judgement switches the background off, so the next start has to switch it on again.
// The same goes for the glow and the panel scale, which the Perfect run leaves on and at 1.
TEST_F(JudgeTest, TheSecondJudgeOfARunHasItsBackground) {
    Start(JudgeType::Perfect);
    // Just past the 5 s end; the ASSERT confirms that the background really is off before the
    // second start.
    StepSeconds(5.1);
    ASSERT_FALSE(background->IsEnabled());
    PlayTestLevel();
    Start(JudgeType::Bad);
    EXPECT_TRUE(background->IsEnabled());
    EXPECT_FALSE(glow->ActiveSelf()) << "the glow of the Perfect run is off again";
    EXPECT_EQ(panel->Transform().localScale(), (engine::Vector3{0, 0, 0}));
}

// Two lifetimes meet in one judgement. The counter and the continuation end with the level, while
// the picture fill and the final hide belong to the screen. Tying the hide to the level as well
// would leave the judge screen over the lobby.
TEST_F(JudgeTest, LeavingTheLevelDropsTheContinuationButTheScreenFinishes) {
    engine::Random::InitState(5);
    Start(JudgeType::Nice);
    // Half of the 1 s count, so the text is an intermediate value that stays recognisable if the
    // counter stops.
    StepSeconds(0.5);
    const std::string midway = percent->text();
    engine::StartTask(GM(), GM()->GoLobby());  // the level goes; its "GAMEPLAY" counter dies
    // Now 1.1 s after the start, when an unkilled counter would have reached the score. The fill
    // does reach it, which shows that the two run separately.
    StepSeconds(0.6);
    EXPECT_EQ(percent->text(), midway) << "the counter was killed";
    EXPECT_NEAR(character->fillAmount(), judge->LastScore() / 100.0f, 1e-5) << "the fill runs on";
    // This brings the total to 5.1 s, past the moment at which the continuation would have run.
    StepSeconds(4.0);
    EXPECT_EQ(done, 0) << "no finish screen over the lobby";
    EXPECT_FALSE(judge->isShowing) << "the screen still hides itself";
    EXPECT_TRUE(LobbyShowing());
    EXPECT_FALSE(Screen<FinishScreen>()->isShowing);
}

}  // namespace
