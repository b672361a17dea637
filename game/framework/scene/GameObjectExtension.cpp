/*
 * Pushes a layer or an active flag down from a scene object, and tells templates from scene
 * objects by the scene they belong to.
 */
#include "game/framework/scene/GameObjectExtension.h"

#include <stdexcept>
#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/LayerMask.h"

namespace Framework {

namespace {
void SetLayer(engine::Node& node, const std::string& name) {
    node.SetLayer(name);
    for (const auto& c : node.Children()) SetLayer(*c, name);
}
}  // namespace

void GameObjectExtension::SetLayerRecursively(engine::Node& node, int layer) {
    std::string name = engine::LayerMask::LayerToName(layer);
    // Thrown before any node is touched, so a bad number leaves the subtree unchanged.
    if (name.empty()) throw std::invalid_argument("layer " + std::to_string(layer) + " has no name");
    SetLayer(node, name);
}

void GameObjectExtension::SetActiveChilds(engine::Node& node, bool active) {
    for (const auto& c : node.Children()) c->SetActive(active);
}

bool GameObjectExtension::IsPrefab(const engine::Node& node) {
    engine::Scene* scene = node.GetScene();
    // A node in a scene whose root has no children also counts as a template.
    return scene == nullptr || scene->Root().ChildCount() == 0;
}

}  // namespace Framework
