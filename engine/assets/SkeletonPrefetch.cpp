/*
 * Parses a list of jobs one after another on a worker thread and hands each result out by name, at
 * most once. The mutex guards each entry's stage, which goes from Queued through InHand to Done;
 * Take waits only for a job in hand and otherwise answers at once.
 */
#include "engine/assets/SkeletonPrefetch.h"

#include <utility>

namespace engine {

SkeletonPrefetch::SkeletonPrefetch(std::vector<Job> jobs, Parse parse) : _parse(std::move(parse)) {
    _entries.reserve(jobs.size());
    for (Job& j : jobs) {
        // The name is copied into the index before the job is moved away. With duplicate names,
        // emplace keeps the first entry.
        _index.emplace(j.name, _entries.size());
        _entries.push_back({std::move(j), Stage::Queued, {}});
    }
    _thread = std::thread([this] { Run(); });
}

SkeletonPrefetch::~SkeletonPrefetch() {
    Stop();
    if (_thread.joinable()) _thread.join();
}

void SkeletonPrefetch::Stop() {
    std::lock_guard<std::mutex> lock(_m);
    _stop = true;
}

void SkeletonPrefetch::Run() {
    for (std::size_t i = 0;; ++i) {
        Job job;
        {
            std::lock_guard<std::mutex> lock(_m);
            while (i < _entries.size() && _entries[i].stage != Stage::Queued) ++i;
            if (_stop || i == _entries.size()) break;
            _entries[i].stage = Stage::InHand;
            job = _entries[i].job;
        }
        // Parsing runs without the lock, so Take can serve or claim other entries meanwhile.
        Result r = _parse(job);
        {
            std::lock_guard<std::mutex> lock(_m);
            _entries[i].result = std::move(r);
            _entries[i].stage = Stage::Done;
        }
        _doneOne.notify_all();
    }
    _finished = true;
}

std::optional<SkeletonPrefetch::Result> SkeletonPrefetch::Take(const std::string& name) {
    std::unique_lock<std::mutex> lock(_m);
    auto it = _index.find(name);
    if (it == _index.end()) return std::nullopt;
    Entry& e = _entries[it->second];
    // Claiming a queued job makes the worker skip it.
    if (e.stage == Stage::Queued) e.stage = Stage::Gone;
    _doneOne.wait(lock, [&] { return e.stage != Stage::InHand; });
    if (e.stage != Stage::Done) return std::nullopt;
    e.stage = Stage::Gone;
    return std::move(e.result);
}

}  // namespace engine
