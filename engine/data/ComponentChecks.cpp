/*
 * Keeps a list of checks for each component type name and joins the faults of the ones that match
 * a component.
 */
#include "engine/data/ComponentChecks.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, std::vector<ComponentCheck>>& Checks() {
    static std::map<std::string, std::vector<ComponentCheck>> checks;
    return checks;
}
}  // namespace

void RegisterComponentCheck(const std::string& typeName, ComponentCheck check) {
    Checks()[typeName].push_back(std::move(check));
}

std::vector<ComponentCheckFault> RunComponentChecks(const Component& component) {
    std::vector<ComponentCheckFault> out;
    // The look-up uses the exact name, so a check registered under a base class's name does not
    // run for a derived type.
    auto it = Checks().find(component.TypeName());
    if (it == Checks().end()) return out;
    for (const ComponentCheck& check : it->second) {
        std::vector<ComponentCheckFault> faults = check(component);
        out.insert(out.end(), faults.begin(), faults.end());
    }
    return out;
}

}  // namespace engine
