#pragma once
// Every class-wide (static) value of engine or game registers a reset here; the test harness and
// a fresh game boot call ResetAll so no state leaks between runs.

#include <functional>

namespace engine {

class StaticReset {
public:
    static void Register(std::function<void()> reset);
    static void ResetAll();
};

// Registers a reset at static-initialisation time: `static StaticResetRegistrar r([]{ ... });`
struct StaticResetRegistrar {
    explicit StaticResetRegistrar(std::function<void()> reset) { StaticReset::Register(std::move(reset)); }
};

}  // namespace engine
