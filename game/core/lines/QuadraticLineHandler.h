#pragma once
// QuadraticLineHandler: a cable bent by one control point M = S + (P - S) * clamp01(_middleControl)
// + _middleOffset, lowered by _gravityEffect; point(t) = u^2 S + 2 u t M + t^2 P with u = 1 - t.
// With the defaults M sits halfway along the straight line and 2 units below it.

#include "game/core/lines/LineHandler.h"

namespace MorviTransform::Robot::UILine {

class QuadraticLineHandler : public LineHandler {
    ENGINE_COMPONENT(QuadraticLineHandler, "MorviTransform.Robot.UILine.QuadraticLineHandler")
public:
    void Fields(engine::FieldVisitor& v) override;

protected:
    void CalculateLine() override;
    engine::Vector3 PointAt(engine::Vector3 S, engine::Vector3 P, float t) const override;

private:
    float _middleControl = 0.5f;
    engine::Vector3 _middleOffset{0, 0, 0};
    float _gravityEffect = 2;
};

}  // namespace MorviTransform::Robot::UILine
