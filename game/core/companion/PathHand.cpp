/*
 * Loops a hand along a list of points whose world positions are read once, at the call, so points
 * that move later do not bend the path.
 */
#include "game/core/companion/PathHand.h"

#include "engine/core/Node.h"

namespace Companion {

engine::TweenHandle RunPathHand(engine::RectTransform* hand,
                                const std::vector<engine::Ref<engine::RectTransform>>& points,
                                float seconds) {
    if (!hand) return {};
    std::vector<engine::Vector3> path;
    path.reserve(points.size());
    for (const auto& p : points)
        if (p) path.push_back(p->position());
    // Checked before the kill, so a call without a usable point leaves the hand's position and its
    // running tween alone.
    if (path.empty()) return {};
    engine::Tween::Kill(hand);
    hand->SetPosition(path.front());
    hand->GetNode().SetActive(true);
    engine::Node* node = &hand->GetNode();
    return engine::Tween::Path(hand, path, seconds, engine::PathType::Linear, kPathHandResolution)
        .SetLoops(-1, engine::LoopType::Restart)
        .OnStart([node] { node->SetActive(true); });
}

}  // namespace Companion
