/*
 * Gives all Event instantiations one token counter and one exception logger.
 */
#include "engine/core/Event.h"

namespace engine::detail {

EventToken NextEventToken() {
    static EventToken next = 1;
    return next++;
}

void LogHandlerException(ObjectId owner, const char* what) {
    // A handler may destroy its owner, then throw.
    Object* o = ResolveObjectIncludingDestroyed(owner);
    Log::Errorf("[Exception]{} (event handler of {})", what, o ? o->Path() : std::string("<none>"));
}

}  // namespace engine::detail
