/*
 * Lists a component's declared field names by running a name-collecting visitor through its
 * Fields.
 */
#include "game/framework/reflection/TypeExtensions.h"

namespace Framework {

std::vector<std::string> TypeExtensions::GetSerializedFields(engine::Component& component) {
    NameCollector names;
    component.Fields(names);
    return names.names;
}

}  // namespace Framework
