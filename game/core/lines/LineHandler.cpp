/*
 * Samples a curve between socket and plug and copies the points into a line renderer. Start sizes
 * the renderer's array, StartCalculating lets the subclass launch CalculateLoop, and that loop
 * calls Draw, which gets its points from ComputePoints and the subclass's PointAt. Moving the plug
 * is a separate routine with its own flag, so following a target and redrawing can run apart.
 */
#include "game/core/lines/LineHandler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Node.h"

namespace MorviTransform::Robot::UILine {

void LineHandler::Fields(engine::FieldVisitor& v) {
    v.Field("lineRenderer", lineRenderer);
    v.Field("tfStartPosition", tfStartPosition);
    v.Field("tfPlugPosition", tfPlugPosition);
    v.Field("segmentCount", segmentCount, 20);
    v.Field("delayFrame", delayFrame, 2);
    v.Method("StartCalculating", &LineHandler::StartCalculating);
    v.Method("StopCalculating", &LineHandler::StopCalculating);
    v.Method("StopUpdate", &LineHandler::StopUpdate);
}

void LineHandler::CheckFields(std::vector<std::pair<std::string, std::string>>& problems) const {
    if (segmentCount < 1)
        problems.emplace_back("segmentCount",
                              "must be at least 1 (the cable has segmentCount + 1 points), not " +
                                  std::to_string(segmentCount));
}

bool LineHandler::HasCable() const {
    if (segmentCount >= 1) return true;
    // Draw comes here on each turn of the loop, so the flag holds the message to one per handler.
    // It is mutable because the const ComputePoints needs this check.
    if (!_isBadCountLogged) {
        _isBadCountLogged = true;
        engine::Log::Error("LineHandler: segmentCount " + std::to_string(segmentCount) +
                           " makes no cable; nothing is drawn (" + Path() + ")");
    }
    return false;
}

void LineHandler::Start() {
    if (!lineRenderer) return;
    // A bad count gives the renderer zero points, which also makes the bound in Draw 0.
    lineRenderer->SetPointCount(HasCable() ? segmentCount + 1 : 0);
}

void LineHandler::StartCalculating() {
    _isCalculating = true;
    CalculateLine();
}

std::vector<engine::Vector2> LineHandler::ComputePoints() const {
    std::vector<engine::Vector2> points;
    if (!HasCable() || !tfStartPosition || !tfPlugPosition) return points;
    engine::Vector2 s = tfStartPosition->anchoredPosition();
    engine::Vector2 p = tfPlugPosition->anchoredPosition();
    engine::Vector3 S(s.x, s.y, 0), P(p.x, p.y, 0);
    points.reserve(static_cast<std::size_t>(segmentCount) + 1);
    for (int i = 0; i <= segmentCount; ++i) {
        // HasCable has ruled out a division by zero. With 20 segments, i = 5 gives t = 0.25 and i
        // = 20 gives exactly 1, so the last point is the plug.
        float t = static_cast<float>(i) / static_cast<float>(segmentCount);
        engine::Vector3 q = PointAt(S, P, t);
        points.emplace_back(q.x, q.y);
    }
    return points;
}

void LineHandler::Draw() {
    if (!lineRenderer) return;
    std::vector<engine::Vector2> points = ComputePoints();
    // The smaller count keeps the writes inside the renderer's array. An empty result writes
    // nothing, and the last shape stays.
    const int n = std::min(static_cast<int>(points.size()), lineRenderer->PointCount());
    for (int i = 0; i < n; ++i) lineRenderer->SetPoint(i, points[static_cast<std::size_t>(i)]);
}

engine::Task LineHandler::CalculateLoop() {
    while (_isCalculating) {
        Draw();
        // A delayFrame of 0 or less still waits one frame, so the loop gives up control on each
        // turn.
        co_await engine::Frames(this, std::max(1, delayFrame));
    }
}

void LineHandler::UpdatePlugPosition(engine::RectTransform* target) {
    // The raw pointer becomes a Ref here because the target may be destroyed while the routine
    // waits.
    StartCoroutine(FollowTarget(engine::Ref<engine::RectTransform>(target)));
}

engine::Task LineHandler::FollowTarget(engine::Ref<engine::RectTransform> target) {
    _isUpdatePosition = true;
    while (_isUpdatePosition) {
        // Tested again after each wait; if either one is gone, the plug is not moved.
        if (target && tfPlugPosition) tfPlugPosition->SetPosition(target->position());
        co_await engine::EndOfFrame(this);
    }
}

void LineHandler::SetPlugPosition(engine::RectTransform* target) {
    if (target && tfPlugPosition) tfPlugPosition->SetPosition(target->position());
}

}  // namespace MorviTransform::Robot::UILine
