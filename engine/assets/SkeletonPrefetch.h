#pragma once
// SkeletonPrefetch: the catalogue's skeleton files read and parsed on a worker thread once the
// catalogues are loaded, so a level's first frame does not parse its rigs. Parsing is a pure
// function of the file: the worker only produces results (the data and its faults, not logged);
// the catalogue takes a result on the main thread when the skeleton is first looked up, logs its
// faults there and then, and so the game sees the same data and the same log in the same order
// whatever the worker's timing.
//
// Jobs run in the order given. Take on a job the worker has in hand waits for it; on a job not
// started it drops the job (the caller parses the file itself), so no file is parsed twice for
// one catalogue. The destructor stops after the file in hand; Stop lets a catalogue that is
// loading again go on at once while the old worker finishes that file.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetFault.h"
#include "engine/assets/SkeletonData.h"

namespace engine {

class SkeletonPrefetch {
public:
    struct Job {
        std::string name;
        std::string file;  // path of the file to read
    };
    struct Result {
        bool readable = false;  // false: the file could not be read (data and faults empty)
        SkeletonData data;
        std::vector<AssetFault> faults;  // in the order found; not logged
    };
    // Reads and parses one job's file; runs on the worker, so it must touch no shared state.
    using Parse = std::function<Result(const Job&)>;

    SkeletonPrefetch(std::vector<Job> jobs, Parse parse);
    ~SkeletonPrefetch();
    SkeletonPrefetch(const SkeletonPrefetch&) = delete;
    SkeletonPrefetch& operator=(const SkeletonPrefetch&) = delete;

    // The result for `name`, given once: waits when the worker has it in hand; nothing when the
    // name is no job, was taken already, or was not started (it is then dropped).
    std::optional<Result> Take(const std::string& name);
    // No job is started after this one returns.
    void Stop();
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
    void Run();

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
