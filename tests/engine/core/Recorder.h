/*
 * Lets lifecycle calls from several nodes be compared in order: every instance appends to the one
 * static list behind CallLog(), which nothing here empties.
 */
#pragma once
// A component that records its lifecycle calls as "<node>.<Callback>" into a shared log.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace coretest {

inline std::vector<std::string>& CallLog() {
    static std::vector<std::string> log;
    return log;
}

class Recorder : public engine::Component {
public:
    void Awake() override { Rec("Awake"); }
    void OnEnable() override { Rec("OnEnable"); }
    void Start() override { Rec("Start"); }
    void Update() override {
        if (recordUpdates) Rec("Update");
        // The hook runs after the entry is logged, and also when recordUpdates is false; an empty
        // one is skipped.
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Rec("OnDisable"); }
    void OnDestroy() override { Rec("OnDestroy"); }
    bool recordUpdates = true;
    std::function<void()> onUpdate;

private:
    void Rec(const char* what) { CallLog().push_back(Name() + "." + what); }
};

}  // namespace coretest
