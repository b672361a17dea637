/*
 * Loops a hand along world positions read from the scene at the moment Show runs. Show activates
 * the node before its checks, so the hint object appears even when the hand or the points are
 * unset. The loop has no end of its own and runs until Hide kills it.
 */
#include "game/core/hands/PathTutorialHand.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(PathTutorialHand)

void PathTutorialHand::Fields(engine::FieldVisitor& v) {
    v.Field("_tutorialHand", _tutorialHand);
    v.Field("_moveDuration", _moveDuration);
    v.Field("_pathPoints", _pathPoints);
    v.Method("Show", &PathTutorialHand::Show);
    v.Method("Hide", &PathTutorialHand::Hide);
}

void PathTutorialHand::Show() {
    GetNode().SetActive(true);
    if (!_tutorialHand) {
        engine::Log::Error("PathTutorialHand: no hand on " + Path());
        return;
    }
    // Without this, a repeated Show would leave two endless tweens moving the same hand.
    engine::Tween::Kill(_tutorialHand.Get());
    std::vector<engine::Vector3> waypoints;
    for (const auto& p : _pathPoints)
        if (p) waypoints.push_back(p->position());
    if (waypoints.empty()) {
        engine::Log::Error("PathTutorialHand: no path points on " + Path());
        return;
    }
    _tutorialHand->SetPosition(waypoints.front());
    if (waypoints.size() < 2) return;
    // The hand already stands on the first point. Points A, B, C leave the path B, C, and a
    // restart jumps back to A.
    waypoints.erase(waypoints.begin());
    engine::Tween::Path(_tutorialHand, waypoints, _moveDuration, engine::PathType::Linear, 10)
        .SetLoops(-1, engine::LoopType::Restart);
}

void PathTutorialHand::Hide() {
    GetNode().SetActive(false);
    if (_tutorialHand) engine::Tween::Kill(_tutorialHand.Get());
}
