#pragma once
// Framework::GameObjectExtension: layer and activation over a scene object's subtree, and the
// template test (an object outside every loaded scene is a template, not a scene object).

#include "engine/core/Node.h"

namespace Framework {

struct GameObjectExtension {
    // The layer by number (0..31); an unnamed or out-of-range layer is an argument error.
    static void SetLayerRecursively(engine::Node& node, int layer);
    static void SetActiveChilds(engine::Node& node, bool active);
    static bool IsPrefab(const engine::Node& node);
};

}  // namespace Framework
