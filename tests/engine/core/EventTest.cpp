/*
 * Exercises Event and EventList with handlers that append to a shared log, so the order and number
 * of calls can be compared as text. Handlers tied to a Listener stop running once its node is
 * destroyed; a plain lambda can be removed through the token that Add returns. World is one shared
 * instance, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/EventList.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// log must be set before a raise reaches a handler, which Make sees to. An OnValue entry is tag
// plus value: tag a with value 1 logs a1.
struct Listener : Component {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void OnValue(int v) { log->push_back(tag + std::to_string(v)); }
    void OnOther(int v) { log->push_back(tag + "other" + std::to_string(v)); }
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().Reset();
        scene = World::Get().CreateScene("Test");
    }
    void TearDown() override { World::Get().Reset(); }
    Listener* Make(const std::string& tag) {
        auto* l = scene->CreateRoot(tag)->AddComponent<Listener>();
        l->log = &log;
        l->tag = tag;
        return l;
    }
    Scene* scene = nullptr;
    std::vector<std::string> log;
};

TEST_F(EventTest, RaiseUsesTheListAsItWasWhenTheRaiseBegan) {
    Event<int> ev;
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* c = Make("c");
    ev.Add(a, &Listener::OnValue);
    ev.Add(b, &Listener::OnValue);
    // During the raise, a removes b (b still runs) and adds c (runs from the next raise).
    ev.Add([&](int) {
        ev.Remove(b, &Listener::OnValue);
        ev.Add(c, &Listener::OnValue);
    });
    // This raise runs a, b and the lambda. The list is then a, lambda, c, so the second raise logs
    // a2 and c2; the lambda adds c once more during it, and that entry does not run in the same
    // raise.
    ev.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));
    log.clear();
    ev.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "c2"}));
}

TEST_F(EventTest, RemoveByObjectAndMemberTakesTheLastMatchingAdd) {
    Event<int> ev;
    Listener* a = Make("a");
    ev.Add(a, &Listener::OnValue);
    ev.Add(a, &Listener::OnOther);
    ev.Add(a, &Listener::OnValue);  // the same handler twice runs twice
    ev.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "aother1", "a1"}));
    log.clear();
    // Takes the third entry and leaves OnValue, OnOther. Taking the first would log aother2 before
    // a2.
    EXPECT_TRUE(ev.Remove(a, &Listener::OnValue));
    ev.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "aother2"}));
    log.clear();
    EXPECT_TRUE(ev.Remove(a, &Listener::OnValue));
    EXPECT_FALSE(ev.Remove(a, &Listener::OnValue));
    EventToken t = ev.Add([&](int v) { log.push_back("lambda" + std::to_string(v)); });
    EXPECT_TRUE(ev.Remove(t));
    ev.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string>{"aother3"}));
}

TEST_F(EventTest, HandlersOfADestroyedComponentNeverRunAgain) {
    Event<int> ev;
    Listener* a = Make("a");
    Listener* b = Make("b");
    ev.Add(a, &Listener::OnValue);
    ev.Add(b, &Listener::OnValue);
    // a destroys b during the raise: b's handler, still in the snapshot, is skipped.
    ev.Add([&](int) {}, nullptr);
    Event<int> ev2;
    ev2.Add([&](int) { Destroy(&b->GetNode()); });
    ev2.Add(b, &Listener::OnValue);
    // No frame has run, so the sweep has not yet removed b, but its handler is already skipped.
    ev2.Raise(7);
    EXPECT_TRUE(log.empty());
    ev.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
    // b's entry no longer counts; a's and the empty lambda remain.
    EXPECT_EQ(ev.Count(), 2u);
}

TEST_F(EventTest, AThrowingHandlerIsLoggedAndTheRaiseGoesOn) {
    LogCapture logs;
    Event<> ev;
    int after = 0;
    ev.Add([] { throw std::runtime_error("boom"); });
    ev.Add([&] { ++after; });
    // The exception is caught around the single handler, so the second one still runs and the
    // exception's text reaches the log as an error.
    ev.Raise();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "boom"));
}

TEST_F(EventTest, EventListRunsPersistentCallsFirstAndRemoveAllKeepsThem) {
    EventList<> list;
    Listener* a = Make("a");
    PersistentCall call;
    call.method = "OnValue";
    call.arg = 5;
    call.target = a->Id();
    // target and arg have to suit this function: the cast requires a Listener, and std::get<int>
    // throws if arg holds another type.
    call.invoke = [](Component& c, const CallArg& arg) {
        static_cast<Listener&>(c).OnValue(std::get<int>(arg));
    };
    list.AddPersistentCall(call);
    list.AddListener([&] { log.push_back("runtime"); });
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a5", "runtime"}));
    log.clear();
    list.RemoveAllListeners();
    a->GetNode().SetActive(false);  // a persistent call on an inactive target still runs
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a5"}));
    log.clear();
    Destroy(&a->GetNode());
    list.Invoke();  // destroyed target: skipped
    EXPECT_TRUE(log.empty());
}

}  // namespace
