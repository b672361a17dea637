#include "engine/core/EventList.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

void EventListBase::InvokePersistent() const {
    if (_persistent.empty()) return;
    // Copy: a call may change the list (rare, but data-driven code can).
    std::vector<PersistentCall> calls = _persistent;
    for (const PersistentCall& call : calls) {
        auto* target = dynamic_cast<Component*>(ResolveObject(call.target));
        if (!target) {
            Log::Debugf("Persistent call {}.{} skipped: target is gone", call.targetPath, call.method);
            continue;
        }
        if (!call.invoke) continue;
        World::Guard(target, call.method.c_str(), [&] { call.invoke(*target, call.arg); });
    }
}

}  // namespace engine
