/*
 * Shapes the cable as a quadratic Bezier curve, evaluated for the points the base class loop asks
 * for.
 */
#include "game/core/lines/QuadraticLineHandler.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Robot::UILine {

ENGINE_REGISTER_COMPONENT(QuadraticLineHandler)

void QuadraticLineHandler::Fields(engine::FieldVisitor& v) {
    LineHandler::Fields(v);
    v.Field("_middleControl", _middleControl, 0.5f);
    v.Field("_middleOffset", _middleOffset);
    v.Field("_gravityEffect", _gravityEffect, 2.0f);
}

void QuadraticLineHandler::CalculateLine() {
    engine::StartTask(this, CalculateLoop());
}

engine::Vector3 QuadraticLineHandler::PointAt(engine::Vector3 S, engine::Vector3 P, float t) const {
    engine::Vector3 M = S + (P - S) * std::clamp(_middleControl, 0.0f, 1.0f) + _middleOffset;
    // At t = 0.5 M has the weight 2 * 0.5 * 0.5 = 0.5, so the default 2 lowers the cable's middle
    // by 1 unit.
    M.y -= _gravityEffect;
    const float u = 1 - t;
    return S * (u * u) + M * (2 * u * t) + P * (t * t);
}

}  // namespace MorviTransform::Robot::UILine
