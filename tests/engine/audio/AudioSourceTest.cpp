/*
 * Drives AudioSource through a world stepped by hand and checks its playing state, the calls
 * AudioRecorder keeps and the calls that reach the back end. Most tests share a fixture whose back
 * end only logs, so clip ends come from the source's own clock and no sound device is needed. The
 * last tests install the real mixer back end on SDL's dummy driver. World and back end are global,
 * so they are set up before use and put back afterwards.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

#include <SDL.h>

using namespace engine;

namespace {

// Counts what reaches the back end, to check the source drives it as the recorder says.
class CountingBackend final : public AudioBackend {
public:
    const char* Name() const override { return "counting"; }
    // to_string gives six decimals, so the first four characters leave two: 0.5 is logged as
    // "0.50".
    void Start(VoiceId v, const AudioClip& c, bool loop, float volume) override {
        log.push_back("start " + c.name() + (loop ? " loop " : " ") + std::to_string(volume).substr(0, 4));
        live.insert(v);
    }
    void Stop(VoiceId v) override {
        // Logs a stop just for a voice still in the set, so a repeated stop, or one for an unknown
        // voice, leaves no entry.
        if (live.erase(v)) log.push_back("stop");
    }
    void Pause(VoiceId) override { log.push_back("pause"); }
    void Resume(VoiceId) override { log.push_back("resume"); }
    void SetVolume(VoiceId, float volume) override {
        log.push_back("volume " + std::to_string(volume).substr(0, 4));
    }
    std::vector<std::string> log;
    // Voices started and not yet stopped through Stop. A clip running out does not by itself
    // remove its voice here.
    std::set<VoiceId> live;
};

// Gives each test one source named Speaker holding the 0.5 s clip "hit", with the 2 s clip "music"
// also registered.
class AudioSourceTest : public ::testing::Test {
public:
    void SetUp() override {
        World::Get().Reset();
        Assets::AddSound({"hit", 0.5f, 600.0f, "", ""});
        Assets::AddSound({"music", 2.0f, 220.0f, "", ""});
        scene = World::Get().CreateScene("Test");
        source = scene->CreateRoot("Speaker")->AddComponent<AudioSource>();
        source->SetClip("hit");
        auto b = std::make_unique<CountingBackend>();
        // Audio takes ownership on the next line, so the raw pointer is kept for reading the log.
        // It is good until TearDown replaces the back end.
        backend = b.get();
        Audio::SetBackend(std::move(b));
    }
    void TearDown() override {
        // The world is reset while the counting back end is still installed, so a source stopped
        // by the reset does not meet a different back end from the one it started on.
        World::Get().Reset();
        Audio::SetBackend(nullptr);
    }
    void Step(int n = 1) {
        // Fixed frames of 1/60 s make positions exact to work out: 30 frames are 0.5 s.
        for (int i = 0; i < n; ++i) World::Get().Frame(1.0 / 60.0);
    }
    Scene* scene = nullptr;
    AudioSource* source = nullptr;
    CountingBackend* backend = nullptr;
};

TEST_F(AudioSourceTest, ClipEndsAfterItsLengthOnRealTimeEvenAtTimeScaleZero) {
    EXPECT_FLOAT_EQ(source->clip().length(), 0.5f);
    Time::SetTimeScale(0);
    Step();
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // 29 frames are 0.483 s, just short of the end.
    Step(29);
    EXPECT_TRUE(source->isPlaying());
    Step();  // 30 frames = 0.5 s of real time
    EXPECT_FALSE(source->isPlaying());
    // On the scaled clock the same clip waits for game time.
    source->SetUseScaledTime(true);
    source->Play();
    // At scale 0 these 60 frames add no game time, so the clip is still at its start. The 31
    // frames at scale 1 then add 0.517 s, past its 0.5 s.
    Step(60);
    EXPECT_TRUE(source->isPlaying());
    Time::SetTimeScale(1);
    Step(31);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopedClipKeepsPlayingAndPlayRestartsIt) {
    source->SetLoop(true);
    source->Play();
    Step(75);
    EXPECT_TRUE(source->isPlaying());
    // 75 frames are 1.25 s: two full rounds of 0.5 s and 0.25 s into the third.
    EXPECT_NEAR(source->time(), 0.25f, 1e-3);
    source->Play();
    EXPECT_NEAR(source->time(), 0.0f, 1e-6);
    // Going round sends nothing to the back end, which got the loop flag at the start. Playing
    // again stops the old voice before starting a new one.
    EXPECT_EQ(backend->log, (std::vector<std::string>{"start hit loop 1.00", "stop", "start hit loop 1.00"}));
}

TEST_F(AudioSourceTest, PauseFreezesThePositionAndUnPauseResumes) {
    source->Play();
    Step(12);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // Two seconds of pause, longer than the clip itself, must not move the position from 12
    // frames, 0.2 s.
    Step(120);
    EXPECT_NEAR(source->time(), 0.2f, 1e-3);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // 12 + 17 frames are 0.483 s, and one more reaches the end at 0.5 s.
    Step(17);
    EXPECT_TRUE(source->isPlaying());
    Step(1);  // 0.2 + 0.3 s
    EXPECT_FALSE(source->isPlaying());
    // Play while paused restarts.
    source->Play();
    Step(6);
    source->Pause();
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.0f, 1e-6);
}

// The source counts as playing while either its clip or a one-shot sounds, and Stop ends both
// kinds.
TEST_F(AudioSourceTest, OneShotsOverlapSurvivePlayAndStopWithStop) {
    AudioClip music = AudioClip::Load("music");
    source->PlayOneShot(music);
    source->PlayOneShot(music, 0.5f);
    EXPECT_EQ(source->OneShotCount(), 2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(source->IsPlayingClip(music));  // one-shots are not the source's clip
    source->Play();                              // the clip starts; the one-shots go on
    Step(60);                                    // the 0.5 s clip is over, the 2 s one-shots are not
    EXPECT_EQ(source->OneShotCount(), 2);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->OneShotCount(), 0);
    EXPECT_TRUE(backend->live.empty());
    auto shots = AudioRecorder::Calls(AudioCallKind::PlayOneShot);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[1].clip, "music");
    // For a one-shot the recorded value is the volume passed with the call.
    EXPECT_FLOAT_EQ(shots[1].value, 0.5f);
    // The path reads scene, node, then component type.
    EXPECT_EQ(shots[0].sourcePath, "Test:/Speaker#AudioSource");
}

TEST_F(AudioSourceTest, MuteSilencesWithoutTouchingVolumeAndVolumeZeroKeepsPlaying) {
    source->SetLoop(true);
    source->Play();
    source->SetMute(true);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_TRUE(source->isPlaying());
    source->SetMute(false);
    source->SetVolume(0);  // pausing music: silent and still playing
    EXPECT_TRUE(source->isPlaying());
    source->SetVolume(2);  // clamped
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    // The back end knows nothing of muting: it just gets volume 0 and then the source's own volume
    // again. The recorder, checked below, does tell the mute calls from the volume calls.
    std::vector<std::string> expected = {"start hit loop 1.00", "volume 0.00", "volume 1.00", "volume 0.00",
                                         "volume 1.00"};
    EXPECT_EQ(backend->log, expected);
    std::vector<AudioCallKind> kinds;
    for (auto& c : AudioRecorder::Calls()) kinds.push_back(c.kind);
    EXPECT_EQ(kinds,
              (std::vector<AudioCallKind>{AudioCallKind::Play, AudioCallKind::Mute, AudioCallKind::Mute,
                                          AudioCallKind::Volume, AudioCallKind::Volume}));
}

TEST_F(AudioSourceTest, HidingOrDisablingStopsAndPlayOnThemIsABadCall) {
    source->SetLoop(true);
    source->Play();
    source->GetNode().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    auto stops = AudioRecorder::Calls(AudioCallKind::Stop);
    ASSERT_EQ(stops.size(), 1u);
    // The stop came from hiding the node and not from a call to Stop, and the recorder marks the
    // difference.
    EXPECT_TRUE(stops[0].implicit);
    LogCapture cap;
    source->Play();
    source->PlayOneShot(source->clip());
    // One error for Play and one for PlayOneShot. The disabled component below adds the third, as
    // the capture keeps counting.
    EXPECT_EQ(cap.Count(LogLevel::Error), 2u);
    EXPECT_FALSE(source->isPlaying());
    source->GetNode().SetActive(true);
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(cap.Count(LogLevel::Error), 3u);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysAtEveryEnable) {
    // The node is built outside the scene so that clip and flag are set before Add enables it.
    // Adding is the first play, and hiding and showing again the second.
    auto node = Node::Create("Auto");
    auto* s = node->AddComponent<AudioSource>();
    s->SetClip("hit");
    s->SetPlayOnAwake(true);
    Node* n = scene->Add(std::move(node));
    EXPECT_TRUE(s->isPlaying());
    n->SetActive(false);
    n->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(AudioRecorder::Calls(AudioCallKind::Play).size(), 2u);
}

TEST_F(AudioSourceTest, RecorderKeepsFrameAndTimes) {
    Step(3);
    source->Play();
    const AudioCall& c = AudioRecorder::Calls().back();
    EXPECT_EQ(c.kind, AudioCallKind::Play);
    EXPECT_EQ(c.clip, "hit");
    // Frames count from the reset in SetUp, so three steps give frame 3 at 0.05 s.
    EXPECT_EQ(c.frame, 3);
    EXPECT_NEAR(c.time, 3.0 / 60.0, 1e-9);
    EXPECT_EQ(c.source, source->Id());
}

TEST(AudioSynthesis, TonesDifferPerNameAndFillTheLength) {
    auto a = SdlAudioBackend::Synthesize("ui/click", 0.2f, 440, 22050);
    // Same length, pitch and rate as the first, so only the name can make the samples differ.
    auto b = SdlAudioBackend::Synthesize("ui/pop", 0.2f, 440, 22050);
    EXPECT_EQ(a.size(), 4410u);
    EXPECT_NE(a, b);
    auto wav = SdlAudioBackend::WaveFile(a, 22050);
    // A 44-byte header and two bytes for each of the 0.2 * 22050 = 4410 samples.
    EXPECT_EQ(wav.size(), 44u + 2 * a.size());
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
}

}  // namespace

namespace {

// The mixer back end on SDL's silent "dummy" driver: a source drives real channels.
TEST(SdlAudioBackendTest, DrivesMixerChannelsOnTheDummyDriver) {
    // Must be set before Open, as SDL reads the variable when it starts its audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto sdl = SdlAudioBackend::Open();
    if (!sdl) GTEST_SKIP() << "no SDL audio driver";
    World::Get().Reset();
    Assets::AddSound({"hit", 0.5f, 600.0f, "", ""});
    Audio::SetBackend(std::move(sdl));
    Scene* scene = World::Get().CreateScene("Test");
    auto* s = scene->CreateRoot("Speaker")->AddComponent<AudioSource>();
    s->SetClip("hit");
    s->Play();
    for (int i = 0; i < 64; ++i) s->PlayOneShot(s->clip());  // more voices than channels at first
    s->Pause();
    s->UnPause();
    s->SetVolume(0.3f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    World::Get().Reset();
    Audio::SetBackend(nullptr);
    EXPECT_STREQ(Audio::Backend().Name(), "null");
}

// A long tone is made on the worker: a voice started before it exists begins once it is made
// (frames poll for it), and one stopped meanwhile never sounds.
TEST(SdlAudioBackendTest, AVoiceWaitsForItsToneUnlessStopped) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    World::Get().Reset();
    Assets::AddSound({"music/long", 6.0f, 220.0f, "", ""});
    Assets::AddSound({"music/other", 6.0f, 330.0f, "", ""});
    auto sdl = SdlAudioBackend::Open();
    if (!sdl) GTEST_SKIP() << "no SDL audio driver";
    Audio::SetBackend(std::move(sdl));
    Scene* scene = World::Get().CreateScene("Test");
    auto* music = scene->CreateRoot("Music")->AddComponent<AudioSource>();
    auto* other = scene->CreateRoot("Other")->AddComponent<AudioSource>();
    other->SetClip("music/other");
    other->Play();
    other->Stop();  // before its tone was made
    music->SetClip("music/long");
    music->SetLoop(true);
    music->Play();
    // Channel -1 asks the mixer how many channels are playing in all.
    EXPECT_EQ(MixerLibrary::Get()->Playing(-1), 0) << "the tone is still being made";
    bool sounding = false;
    // Up to 400 tries with a 5 ms sleep give the worker at least two seconds of real time; the
    // frames alone would pass too quickly.
    for (int i = 0; i < 400 && !sounding; ++i) {
        World::Get().Frame(1.0 / 60);
        sounding = MixerLibrary::Get()->Playing(-1) > 0;
        if (!sounding) SDL_Delay(5);
    }
    EXPECT_TRUE(sounding) << "the waiting voice began";
    // Another 300 ms or more for the stopped voice to begin wrongly. The music loops, so it stays
    // the one channel counted below.
    for (int i = 0; i < 60; ++i) {
        World::Get().Frame(1.0 / 60);
        SDL_Delay(5);
    }
    EXPECT_EQ(MixerLibrary::Get()->Playing(-1), 1) << "the stopped voice never began";
    World::Get().Reset();
    Audio::SetBackend(nullptr);
}

}  // namespace
