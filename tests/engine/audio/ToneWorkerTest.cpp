// The tone worker: clips made off the main thread, the one asked for first, each made once.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/ToneWorker.h"

namespace {

using engine::SdlAudioBackend;
using engine::ToneWorker;

std::vector<std::uint8_t> Expected(const std::string& name, float length, float tone) {
    constexpr int rate = SdlAudioBackend::kToneSampleRate;
    return SdlAudioBackend::WaveFile(SdlAudioBackend::Synthesize(name, length, tone, rate), rate);
}

// Takes the clip, waiting up to two seconds for the worker.
bool TakeWithin(ToneWorker& w, const std::string& name, std::vector<std::uint8_t>& wav) {
    for (int i = 0; i < 200; ++i) {
        if (w.Take(name, wav)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(ToneWorkerTest, MakesEachClipAsTheBackEndWouldAndHandsItOverOnce) {
    ToneWorker w({{"ui/click", 0.2f, 880}, {"ui/pop", 0.3f, 440}});
    EXPECT_TRUE(w.Has("ui/click"));
    EXPECT_FALSE(w.Has("ui/none"));
    std::vector<std::uint8_t> wav;
    ASSERT_TRUE(TakeWithin(w, "ui/pop", wav));
    EXPECT_EQ(wav, Expected("ui/pop", 0.3f, 440));
    EXPECT_FALSE(w.Has("ui/pop")) << "taken";
    EXPECT_FALSE(w.Take("ui/pop", wav));
    ASSERT_TRUE(TakeWithin(w, "ui/click", wav));
    EXPECT_EQ(wav, Expected("ui/click", 0.2f, 880));
}

TEST(ToneWorkerTest, AClipAskedForJumpsTheQueue) {
    // Long clips ahead of the one wanted: it is made before them.
    std::vector<ToneWorker::Job> jobs;
    for (int i = 0; i < 6; ++i) jobs.push_back({"music/" + std::to_string(i), 8.0f, 220});
    jobs.push_back({"ui/tap", 0.1f, 660});
    ToneWorker w(std::move(jobs));
    w.Want("ui/tap");
    std::vector<std::uint8_t> wav;
    ASSERT_TRUE(TakeWithin(w, "ui/tap", wav));
    EXPECT_EQ(wav, Expected("ui/tap", 0.1f, 660));
    EXPECT_FALSE(w.Take("music/5", wav)) << "the long clips ahead of it are not all made yet";
}  // and the destructor does not wait for them all

TEST(ToneWorkerTest, ACancelledClipIsNeverMade) {
    // The worker is busy with the long clip while the short one behind it is cancelled.
    ToneWorker w({{"music/a", 8.0f, 220}, {"ui/b", 0.1f, 440}});
    std::vector<std::uint8_t> wav;
    ASSERT_FALSE(w.Take("ui/b", wav, true));
    EXPECT_FALSE(w.Has("ui/b"));
    ASSERT_TRUE(TakeWithin(w, "music/a", wav));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(w.Take("ui/b", wav)) << "the caller made it itself";
}

}  // namespace
