/*
 * Shapes the cable as a cubic Bezier curve. The base class owns the recomputation loop and asks
 * PointAt for the points; CalculateLine starts that loop as a task of this component.
 */
#include "game/core/lines/CubicLineHandler.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Robot::UILine {

ENGINE_REGISTER_COMPONENT(CubicLineHandler)

void CubicLineHandler::Fields(engine::FieldVisitor& v) {
    LineHandler::Fields(v);
    v.Field("_controlPoint1Ratio", _controlPoint1Ratio, 0.33f);
    v.Field("_controlPoint2Ratio", _controlPoint2Ratio, 0.66f);
    v.Field("_controlPoint1Offset", _controlPoint1Offset);
    v.Field("_controlPoint2Offset", _controlPoint2Offset);
}

void CubicLineHandler::CalculateLine() {
    engine::StartTask(this, CalculateLoop());
}

engine::Vector3 CubicLineHandler::PointAt(engine::Vector3 S, engine::Vector3 P, float t) const {
    // The ratio is clamped but the offset is not, so C1 may lie beyond either end. With S.x 0, P.x
    // 100 and ratio 0.33, C1.x is 33 plus the offset.
    engine::Vector3 C1 = S + (P - S) * std::clamp(_controlPoint1Ratio, 0.0f, 1.0f) + _controlPoint1Offset;
    engine::Vector3 C2 = S + (P - S) * std::clamp(_controlPoint2Ratio, 0.0f, 1.0f) + _controlPoint2Offset;
    const float u = 1 - t;
    return S * (u * u * u) + C1 * (3 * u * u * t) + C2 * (3 * u * t * t) + P * (t * t * t);
}

}  // namespace MorviTransform::Robot::UILine
