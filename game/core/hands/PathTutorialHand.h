#pragma once
// PathTutorialHand: a pointing hand that traces a polyline of points over and over. Show puts
// the hand on point 0 and moves it through points 1..n (linear segments, full 3D, resolution 10)
// in _moveDuration seconds, restarting at point 0 forever. With a single point the hand only
// stands on it; with none, Show logs an error and shows the hint without a hand movement.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

class PathTutorialHand : public engine::Component {
    ENGINE_COMPONENT(PathTutorialHand, "PathTutorialHand")
public:
    void Fields(engine::FieldVisitor& v) override;

    void Show();
    // Deactivates the hint object and kills the hand's tweens.
    void Hide();

private:
    engine::Ref<engine::RectTransform> _tutorialHand;
    float _moveDuration = 1;
    std::vector<engine::Ref<engine::RectTransform>> _pathPoints;
};
