// Files parsed ahead on a worker (the skeleton catalogue's use): results handed over once, a file in hand
// waited for, a file not started left to the caller, and a stop that lets the file in hand finish. The parse
// is a stand-in that can hold the worker inside a chosen file, so every race here is played out in a fixed
// order.

#include <chrono>
#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/SkeletonPrefetch.h"

namespace {

using engine::SkeletonPrefetch;
using namespace std::chrono_literals;

// A parse that records every file it parses and holds the worker inside `held` until Release.
class HeldParse {
public:
    explicit HeldParse(std::string held) : _held(std::move(held)) {}

    SkeletonPrefetch::Parse Fn() {
        return [this](const SkeletonPrefetch::Job& job) {
            std::unique_lock<std::mutex> lock(_m);
            ++_parsed[job.name];
            if (job.name == _held) {
                _inHeld = true;
                _changed.notify_all();
                _changed.wait(lock, [&] { return _released; });
            }
            SkeletonPrefetch::Result r;
            r.readable = job.file != "unreadable";
            r.data.name = job.name;
            r.data.file = job.file;
            if (r.readable) r.faults.push_back({job.file, "parsed by the worker"});
            return r;
        };
    }
    void WaitUntilHeld() {
        std::unique_lock<std::mutex> lock(_m);
        ASSERT_TRUE(_changed.wait_for(lock, 10s, [&] { return _inHeld; })) << "the worker never got there";
    }
    void Release() {
        std::lock_guard<std::mutex> lock(_m);
        _released = true;
        _changed.notify_all();
    }
    int Parsed(const std::string& name) {
        std::lock_guard<std::mutex> lock(_m);
        return _parsed[name];
    }

private:
    std::string _held;
    std::mutex _m;
    std::condition_variable _changed;
    bool _inHeld = false, _released = false;
    std::map<std::string, int> _parsed;
};

std::vector<SkeletonPrefetch::Job> Jobs() {
    return {{"a", "a.json"}, {"b", "b.json"}, {"c", "unreadable"}};
}

void WaitFinished(const SkeletonPrefetch& p) {
    for (int i = 0; i < 10000 && !p.Finished(); ++i) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(p.Finished());
}

TEST(PrefetchTest, EveryResultIsHandedOverOnceWithItsFaults) {
    HeldParse parse("");
    SkeletonPrefetch p(Jobs(), parse.Fn());
    WaitFinished(p);
    auto a = p.Take("a");
    ASSERT_TRUE(a.has_value());
    EXPECT_TRUE(a->readable);
    EXPECT_EQ(a->data.name, "a");
    ASSERT_EQ(a->faults.size(), 1u);
    EXPECT_EQ(a->faults[0].ToString(), "a.json: parsed by the worker");
    EXPECT_FALSE(p.Take("a").has_value()) << "given once";

    auto c = p.Take("c");
    ASSERT_TRUE(c.has_value());
    EXPECT_FALSE(c->readable);
    EXPECT_FALSE(p.Take("nobody").has_value());
    for (const char* name : {"a", "b", "c"}) EXPECT_EQ(parse.Parsed(name), 1) << name;
}

// Looked up while the worker parses it: the look-up waits and gets the worker's result, and the
// file is parsed once.
TEST(PrefetchTest, AFileInHandIsWaitedFor) {
    HeldParse parse("b");
    SkeletonPrefetch p(Jobs(), parse.Fn());
    parse.WaitUntilHeld();
    auto taking = std::async(std::launch::async, [&] { return p.Take("b"); });
    EXPECT_EQ(taking.wait_for(50ms), std::future_status::timeout) << "returned before the parse ended";
    parse.Release();
    auto b = taking.get();
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->data.name, "b");
    WaitFinished(p);
    EXPECT_EQ(parse.Parsed("b"), 1);
}

// Looked up before the worker got to it: nothing is handed over and the worker skips the file
// (the caller parses it), so its faults cannot come twice.
TEST(PrefetchTest, AFileNotStartedIsLeftToTheCaller) {
    HeldParse parse("a");
    SkeletonPrefetch p(Jobs(), parse.Fn());
    parse.WaitUntilHeld();
    EXPECT_FALSE(p.Take("b").has_value());
    parse.Release();
    WaitFinished(p);
    EXPECT_EQ(parse.Parsed("b"), 0);
    EXPECT_EQ(parse.Parsed("c"), 1);
    EXPECT_FALSE(p.Take("b").has_value()) << "still nothing once the worker is done";
    EXPECT_TRUE(p.Take("a").has_value());
}

// A stop during a parse (a catalogue loading again): the file in hand is finished, no other is
// started, and destroying the worker meanwhile is safe.
TEST(PrefetchTest, AStopLetsTheFileInHandFinishAndStartsNoOther) {
    HeldParse parse("a");
    {
        SkeletonPrefetch p(Jobs(), parse.Fn());
        parse.WaitUntilHeld();
        p.Stop();
        EXPECT_FALSE(p.Finished());
        parse.Release();
        WaitFinished(p);
        EXPECT_TRUE(p.Take("a").has_value()) << "the file in hand is kept";
        EXPECT_FALSE(p.Take("b").has_value());
    }
    EXPECT_EQ(parse.Parsed("b"), 0);

    HeldParse held("a");
    std::future<void> released;
    {
        SkeletonPrefetch p(Jobs(), held.Fn());
        held.WaitUntilHeld();
        released = std::async(std::launch::async, [&] {
            std::this_thread::sleep_for(20ms);
            held.Release();
        });
    }  // destroyed while the worker is inside "a"
    released.get();
    EXPECT_EQ(held.Parsed("a"), 1);
    EXPECT_EQ(held.Parsed("b"), 0);
}

}  // namespace
