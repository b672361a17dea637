/*
 * Runs one background thread that takes jobs from the front of a queue, renders each to WAVE bytes
 * and keeps them by name until a caller takes them. A clip moves from _queue to _inHand to _made,
 * and Take removes it from there. One mutex guards this state, and Run gives it up only while
 * waiting or synthesising.
 */
#include "engine/audio/ToneWorker.h"

#include <algorithm>

#include "engine/audio/SdlAudioBackend.h"

namespace engine {

ToneWorker::ToneWorker(std::vector<Job> jobs) : _queue(jobs.begin(), jobs.end()) {
    // Started in the body, once every member Run touches has been constructed.
    _thread = std::thread([this] { Run(); });
}

ToneWorker::~ToneWorker() {
    {
        std::lock_guard<std::mutex> lock(_m);
        // Set under the lock, so Run cannot test it and then miss the wake-up.
        _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

bool ToneWorker::Has(const std::string& name) const {
    std::lock_guard<std::mutex> lock(_m);
    // A cancelled clip in hand counts as absent, since its bytes will be dropped.
    if (_made.count(name) || (_inHand == name && !_cancelInHand)) return true;
    return std::any_of(_queue.begin(), _queue.end(), [&](const Job& j) { return j.name == name; });
}

void ToneWorker::Want(const std::string& name) {
    std::lock_guard<std::mutex> lock(_m);
    auto it = std::find_if(_queue.begin(), _queue.end(), [&](const Job& j) { return j.name == name; });
    if (it == _queue.end() || it == _queue.begin()) return;
    Job job = std::move(*it);
    _queue.erase(it);
    _queue.push_front(std::move(job));
}

bool ToneWorker::Take(const std::string& name, std::vector<std::uint8_t>& wav, bool cancel) {
    std::lock_guard<std::mutex> lock(_m);
    if (auto it = _made.find(name); it != _made.end()) {
        wav = std::move(it->second);
        _made.erase(it);
        return true;
    }
    if (cancel) {
        _queue.erase(
            std::remove_if(_queue.begin(), _queue.end(), [&](const Job& j) { return j.name == name; }),
            _queue.end());
        // The synthesis cannot be interrupted, so the flag makes Run throw its result away.
        if (_inHand == name) _cancelInHand = true;
    }
    return false;
}

void ToneWorker::Run() {
    constexpr int kRate = SdlAudioBackend::kToneSampleRate;
    std::unique_lock<std::mutex> lock(_m);
    for (;;) {
        _wake.wait(lock, [&] { return _stop || !_queue.empty(); });
        if (_stop) return;
        Job job = std::move(_queue.front());
        _queue.pop_front();
        _inHand = job.name;
        _cancelInHand = false;
        // Unlocked during synthesis so that Has, Want and Take do not wait for a whole clip.
        lock.unlock();
        std::vector<std::uint8_t> wav = SdlAudioBackend::WaveFile(
            SdlAudioBackend::Synthesize(job.name, job.length, job.tone, kRate), kRate);
        lock.lock();
        if (!_cancelInHand) _made[job.name] = std::move(wav);
        _inHand.clear();
        _cancelInHand = false;
    }
}

}  // namespace engine
