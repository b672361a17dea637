/*
 * Keeps handlers in subscription order and, on Raise, starts a new task from each live handler's
 * factory. Owners are stored as ids and resolved when needed, so destroying an owner ends its
 * subscription without a Remove.
 */
#include "game/core/maze/AsyncHandlerList.h"

#include <algorithm>

AsyncHandlerList::Token AsyncHandlerList::Add(const engine::Object* owner, Factory handler) {
    Token t = _next++;
    // hasOwner tells a handler added without an owner, which stays until removed, from one whose
    // owner has died.
    _handlers.push_back({t, owner ? owner->Id() : 0, owner != nullptr, std::move(handler)});
    return t;
}

bool AsyncHandlerList::Remove(Token token) {
    auto it =
        std::find_if(_handlers.begin(), _handlers.end(), [&](const Handler& h) { return h.token == token; });
    if (it == _handlers.end()) return false;
    _handlers.erase(it);
    return true;
}

std::size_t AsyncHandlerList::Count() const {
    return static_cast<std::size_t>(std::count_if(_handlers.begin(), _handlers.end(), [](const Handler& h) {
        // Dead owners stay listed until the next Raise, so the count leaves them out.
        return !h.hasOwner || engine::ResolveObject(h.owner);
    }));
}

void AsyncHandlerList::Raise() {
    std::erase_if(_handlers, [](const Handler& h) { return h.hasOwner && !engine::ResolveObject(h.owner); });
    // Handlers may call Add, Remove or Clear while this loop runs; the copy keeps the iteration
    // valid.
    const std::vector<Handler> snapshot = _handlers;
    for (const Handler& h : snapshot) {
        // An earlier handler may have destroyed this owner since the sweep above.
        const engine::Object* owner = h.hasOwner ? engine::ResolveObject(h.owner) : nullptr;
        if (h.hasOwner && !owner) continue;
        if (!h.factory) continue;
        engine::StartTask(owner, h.factory());
    }
}
