#pragma once
// CanvasGroup: alpha, interactable and raycast blocking for a node and everything below it.
// Values combine down the tree: alphas multiply, interactable and blocksRaycasts are and-ed. A
// group with ignoreParentGroups starts a fresh combination at its node. A disabled CanvasGroup
// component has no effect.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup final : public Component {
    ENGINE_COMPONENT(CanvasGroup, "CanvasGroup")
public:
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

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
