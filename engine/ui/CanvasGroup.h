#pragma once
// CanvasGroup: alpha, interactable and raycast blocking for a node and everything below it.
// Values combine down the tree: alphas multiply, interactable and blocksRaycasts are and-ed. A
// group with ignoreParentGroups starts a fresh combination at its node. A disabled CanvasGroup
// component has no effect.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup final : public Component {
    ENGINE_COMPONENT(CanvasGroup, "CanvasGroup")
public:
    CanvasGroup() { AddKinds(ComponentKind::CanvasGroup); }

    // Alpha is clamped to [0, 1] on write (NaN reads as 0).
    float alpha() const { return _alpha; }
    void SetAlpha(float a);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { _ignoreParentGroups = on; }

    void Fields(FieldVisitor& v) override;

    // The combined state of every enabled group on a node and its ancestors.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Combined(const Node& node);
    static float CombinedAlpha(const Node& node) { return Combined(node).alpha; }
    static bool IsInteractable(const Node& node) { return Combined(node).interactable; }
    static bool BlocksRaycasts(const Node& node) { return Combined(node).blocksRaycasts; }

    // The enabled groups on one node and its ancestors, found again only after the tree or an
    // enabled state changed (World::StructureVersion: reparenting, activation, enabling, adding
    // or destroying); their values are read at every call. For holders that ask every frame.
    class Chain {
    public:
        State Combined(const Node& node);

    private:
        const Node* _node = nullptr;
        std::uint64_t _version = 0;
        std::vector<std::pair<const CanvasGroup*, const Node*>> _links;
    };

private:
    using Links = std::vector<std::pair<const CanvasGroup*, const Node*>>;
    static void CollectLinks(const Node& node, Links& out);
    static State Evaluate(const Links& links);

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
