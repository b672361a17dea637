/*
 * Keeps one check per name in a map and runs them over a built tree, where each adds its faults to
 * the collector it is given.
 */
#include "engine/data/BuiltTreeChecks.h"

#include <map>

#include "engine/data/PathResolver.h"

namespace engine {

namespace {
// A function-local static is built on first use, so registrars in other sources can run in any
// start-up order.
std::map<std::string, BuiltTreeChecks::Check>& Registry() {
    static std::map<std::string, BuiltTreeChecks::Check> checks;
    return checks;
}
}  // namespace

void BuiltTreeFaults::Add(const Node& at, const std::string& component, const std::string& field,
                          const std::string& message) {
    _faults.push_back({_file, PathBelow(at, _root), component, field, message});
}

void BuiltTreeChecks::Register(const std::string& name, Check check) {
    Registry()[name] = std::move(check);
}

void BuiltTreeChecks::Run(const Node& root, BuiltTreeFaults& faults) {
    for (const auto& [name, check] : Registry())
        if (check) check(root, faults);
}

}  // namespace engine
