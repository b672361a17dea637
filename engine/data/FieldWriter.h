#pragma once
// Writes component fields and node trees back in the template format (the inverse of the
// loader): the dump, tools and round-trip tests use it. References are written as paths from the
// given root ("@/A/B", "@/" for the root itself, "#Type" added when the node holds several
// candidates); a reference to an object outside the root is written "@?" + its full path, which
// does not read back.

#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace engine {

// Every declared field of a component, in declaration order.
nlohmann::ordered_json FieldsToJson(Component& component, const Node& root);
// A node and its subtree: name, active, layer (when not "Default"), rect, components, children.
nlohmann::ordered_json NodeToJson(const Node& node, const Node& root);
// The rect of a node's transform as written in templates.
nlohmann::ordered_json RectToJson(const Node& node);
// A readable tree: one line per node, its rect, each component and each field value.
void DumpTree(const Node& node, const Node& root, std::ostream& out, int depth = 0);

}  // namespace engine
