#include "engine/ui/EventTrigger.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

void EventTrigger::Run(EventTriggerType type, PointerEventData& e) {
    // Callbacks may add entries: run the ones present when the event arrived.
    auto entries = _entries;
    for (auto& entry : entries) {
        if (entry.eventID != type || !entry.callback) continue;
        World::Guard(this, "EventTrigger callback", [&] { entry.callback(e); });
        if (IsDestroyed()) return;
    }
}

ENGINE_REGISTER_COMPONENT(EventTrigger)

}  // namespace engine
