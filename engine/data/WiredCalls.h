#pragma once
// How often a built tree wires a method of one component: the persistent calls of every event
// list (also inside lists and records) of every component under root, whose resolved target is
// that component and whose method has that name. Used by the whole-template checks
// (Component::CheckWiring) that compare a list with the uses the template wires.

#include <cstddef>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace engine {

std::size_t CountWiredCalls(const Node& root, const Component& target, std::string_view method);

}  // namespace engine
