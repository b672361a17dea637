#pragma once
// EventList: the editor-wired event list (Button.onClick, a step's OnComplete, ...). Persistent
// calls come from template data (target path + a method registered in the target's Fields, with
// an optional int/float/string/bool argument) and run first, in declared order; runtime
// listeners run after them. RemoveAllListeners removes runtime listeners only. A persistent call
// whose target is destroyed is skipped with a debug log; one on an inactive target still runs.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace engine {

struct PersistentCall {
    std::string targetPath;  // as written in data, for messages
    std::string method;
    CallArg arg;
    ObjectId target = 0;  // resolved component
    std::function<void(Component&, const CallArg&)> invoke;
};

class EventListBase {
public:
    virtual ~EventListBase() = default;
    std::vector<PersistentCall>& PersistentCalls() { return _persistent; }
    const std::vector<PersistentCall>& PersistentCalls() const { return _persistent; }
    void AddPersistentCall(PersistentCall call) { _persistent.push_back(std::move(call)); }
    virtual std::size_t RuntimeCount() const = 0;

protected:
    void InvokePersistent() const;
    std::vector<PersistentCall> _persistent;
};

template <class... Args>
class EventList : public EventListBase {
public:
    EventToken AddListener(std::function<void(Args...)> fn, const Object* owner = nullptr) {
        return _runtime.Add(std::move(fn), owner);
    }
    template <class C>
    EventToken AddListener(C* obj, void (C::*member)(Args...)) {
        return _runtime.Add(obj, member);
    }
    bool RemoveListener(EventToken token) { return _runtime.Remove(token); }
    template <class C>
    bool RemoveListener(C* obj, void (C::*member)(Args...)) {
        return _runtime.Remove(obj, member);
    }
    void RemoveAllListeners() { _runtime.Clear(); }
    std::size_t RuntimeCount() const override { return _runtime.Count(); }

    void Invoke(Args... args) const {
        InvokePersistent();
        _runtime.Raise(args...);
    }

private:
    Event<Args...> _runtime;
};

}  // namespace engine
