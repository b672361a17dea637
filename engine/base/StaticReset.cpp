/*
 * Keeps the reset callbacks in one process-wide list and runs them in registration order.
 */
#include "engine/base/StaticReset.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Resets() {
    // Built on first use, so registrars that run during static initialisation of other files find
    // it ready.
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

void StaticReset::Register(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void StaticReset::ResetAll() {
    for (auto& r : Resets()) r();
}

}  // namespace engine
