#pragma once
// AsyncHandlerList: a list of asynchronous handlers without arguments (Maze.SolvedUniEvent).
// Raise starts each handler's routine as its own fire-and-forget task owned by the handler's
// owner, in subscription order, and does not wait for any of them. Handlers whose owner is
// destroyed are skipped (and dropped); one added during a raise runs from the next raise.
//
//     maze->SolvedUniEvent.Add(this, [this]() -> engine::Task { co_await PlayFinal(); });

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Object.h"
#include "engine/task/Task.h"

class AsyncHandlerList {
public:
    using Factory = std::function<engine::Task()>;
    using Token = std::uint64_t;

    // `owner` owns the started routine (null: none) and the subscription.
    Token Add(const engine::Object* owner, Factory handler);
    bool Remove(Token token);
    void Clear() { _handlers.clear(); }
    std::size_t Count() const;
    void Raise();

private:
    struct Handler {
        Token token;
        engine::ObjectId owner;
        bool hasOwner;
        Factory factory;
    };
    std::vector<Handler> _handlers;
    Token _next = 1;
};
