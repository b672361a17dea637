#pragma once
// CubicLineHandler: a cable bent by two control points C1 and C2, placed at
// clamp01(_controlPoint1Ratio) and clamp01(_controlPoint2Ratio) of the way from S to P plus their
// offsets; point(t) = u^3 S + 3 u^2 t C1 + 3 u t^2 C2 + t^3 P with u = 1 - t.

#include "game/core/lines/LineHandler.h"

namespace MorviTransform::Robot::UILine {

class CubicLineHandler : public LineHandler {
    ENGINE_COMPONENT(CubicLineHandler, "MorviTransform.Robot.UILine.CubicLineHandler")
public:
    void Fields(engine::FieldVisitor& v) override;

protected:
    void CalculateLine() override;
    engine::Vector3 PointAt(engine::Vector3 S, engine::Vector3 P, float t) const override;

private:
    float _controlPoint1Ratio = 0.33f;
    float _controlPoint2Ratio = 0.66f;
    engine::Vector3 _controlPoint1Offset{0, 0, 0};
    engine::Vector3 _controlPoint2Offset{0, 0, 0};
};

}  // namespace MorviTransform::Robot::UILine
