#pragma once
// Prefetch: files read and parsed on a worker thread ahead of their first use, so the frame that
// first needs one does not parse it. The parse must be a pure function of the job (name and file):
// the worker only produces results, and the owner takes each on its own thread when it is first
// asked for, and logs its faults there and then, so what the game sees (data, log, and its order)
// does not depend on how far the worker has got.
//
// Jobs run in the order given. Take on a job the worker has in hand waits for it; on a job not
// started it drops the job (the caller parses the file itself), so no file is parsed twice. The
// destructor (or Join) stops after the file in hand and waits for it; Stop alone lets an owner
// that starts over go on at once while the old worker finishes that file.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class R>
class Prefetch {
public:
    struct Job {
        std::string name;
        std::string file;  // path of the file to read
    };
    using Result = R;
    // Reads and parses one job's file; runs on the worker, so it must touch no shared state.
    using Parse = std::function<Result(const Job&)>;

    Prefetch(std::vector<Job> jobs, Parse parse) : _parse(std::move(parse)) {
        _entries.reserve(jobs.size());
        for (Job& j : jobs) {
            _index.emplace(j.name, _entries.size());
            _entries.push_back({std::move(j), Stage::Queued, {}});
        }
        _thread = std::thread([this] { Run(); });
    }
    ~Prefetch() { Join(); }
    Prefetch(const Prefetch&) = delete;
    Prefetch& operator=(const Prefetch&) = delete;

    // The result for `name`, given once: waits when the worker has it in hand; nothing when the
    // name is no job, was taken already, or was not started (it is then dropped).
    std::optional<Result> Take(const std::string& name) {
        std::unique_lock<std::mutex> lock(_m);
        auto it = _index.find(name);
        if (it == _index.end()) return std::nullopt;
        Entry& e = _entries[it->second];
        if (e.stage == Stage::Queued) e.stage = Stage::Gone;
        _doneOne.wait(lock, [&] { return e.stage != Stage::InHand; });
        if (e.stage != Stage::Done) return std::nullopt;
        e.stage = Stage::Gone;
        return std::move(e.result);
    }
    // No job is started after this returns.
    void Stop() {
        std::lock_guard<std::mutex> lock(_m);
        _stop = true;
    }
    // Stops and waits for the file in hand; the results stay to be taken.
    void Join() {
        Stop();
        if (_thread.joinable()) _thread.join();
    }
    // Whether the worker has stopped (every job done or dropped, or Stop called and the file in
    // hand finished).
    bool Finished() const { return _finished.load(); }

private:
    enum class Stage { Queued, InHand, Done, Gone };
    struct Entry {
        Job job;
        Stage stage = Stage::Queued;
        Result result;
    };

    void Run() {
        for (std::size_t i = 0;; ++i) {
            Job job;
            {
                std::lock_guard<std::mutex> lock(_m);
                while (i < _entries.size() && _entries[i].stage != Stage::Queued) ++i;
                if (_stop || i == _entries.size()) break;
                _entries[i].stage = Stage::InHand;
                job = _entries[i].job;
            }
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

    Parse _parse;
    std::mutex _m;
    std::condition_variable _doneOne;
    std::vector<Entry> _entries;
    std::unordered_map<std::string, std::size_t> _index;  // name -> entry
    bool _stop = false;
    std::atomic<bool> _finished{false};
    std::thread _thread;  // last: started once everything above exists
};

}  // namespace engine
