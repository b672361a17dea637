#pragma once
// ToneWorker: makes the synthesised sounds of clips (SdlAudioBackend::Synthesize as a WAVE file)
// on a background thread, so the window's first frame does not wait for every clip of the
// catalogue and the frame that first plays a long clip (the music) does not stall making it.
// Jobs run in the order given; one asked for (Want) goes to the front. Only the pure synthesis
// runs on the thread: the mixer's chunks are made on the main thread from the bytes taken here.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

class ToneWorker {
public:
    struct Job {
        std::string name;
        float length = 0;
        float tone = 0;
    };
    explicit ToneWorker(std::vector<Job> jobs);
    // Stops after the clip in hand; the rest are not made.
    ~ToneWorker();
    ToneWorker(const ToneWorker&) = delete;
    ToneWorker& operator=(const ToneWorker&) = delete;

    // Whether the clip is queued, in hand or made and not taken yet.
    bool Has(const std::string& name) const;
    // Moves the clip to the front of the queue (nothing when it is in hand or made).
    void Want(const std::string& name);
    // Moves the made file out; false when it is not made yet. `cancel` drops a clip not made yet
    // (the caller makes it itself), so it is never made twice.
    bool Take(const std::string& name, std::vector<std::uint8_t>& wav, bool cancel = false);

private:
    void Run();

    mutable std::mutex _m;
    std::condition_variable _wake;
    std::deque<Job> _queue;
    std::string _inHand;  // being made ("" when none)
    bool _cancelInHand = false;
    std::unordered_map<std::string, std::vector<std::uint8_t>> _made;
    bool _stop = false;
    std::thread _thread;
};

}  // namespace engine
