#pragma once
// ComponentChecks: template checks of one component's own values, beyond what its field kinds say
// (a list that must not be empty, say). A component class registers a check once; the checking
// loader (makeover --validate, the template tests) runs it after the component's fields are read
// and reports each fault it returns as "bad value" on that component's field. The ordinary loader
// runs no checks: a component must still survive the fault at run time.
//
//     ENGINE_REGISTER_COMPONENT_CHECK(CameramanStepDrill, [](const CameramanStepDrill& s) { ... })

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct ComponentCheckFault {
    std::string field;
    std::string message;
};

using ComponentCheck = std::function<std::vector<ComponentCheckFault>(const Component&)>;

void RegisterComponentCheck(const std::string& typeName, ComponentCheck check);
// The faults of every check registered for the component's type name (none when unregistered).
std::vector<ComponentCheckFault> RunComponentChecks(const Component& component);

template <class T>
struct ComponentCheckRegistrar {
    template <class F>
    explicit ComponentCheckRegistrar(F check) {
        RegisterComponentCheck(T::kTypeName,
                               [check](const Component& c) { return check(static_cast<const T&>(c)); });
    }
};

}  // namespace engine

#define ENGINE_CHECK_CAT2(a, b) a##b
#define ENGINE_CHECK_CAT(a, b) ENGINE_CHECK_CAT2(a, b)
#define ENGINE_REGISTER_COMPONENT_CHECK(Class, ...)                                    \
    static ::engine::ComponentCheckRegistrar<Class> ENGINE_CHECK_CAT(_componentCheck_, \
                                                                     __COUNTER__)(__VA_ARGS__);
