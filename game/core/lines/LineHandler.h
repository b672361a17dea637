#pragma once
// MorviTransform::Robot::UILine::LineHandler: a cable drawn by a UI line renderer between a fixed
// socket (tfStartPosition) and a plug (tfPlugPosition). While calculating, the curve is recomputed
// at once and then every delayFrame frames (at least one); the subclasses choose its control
// points. Points are the anchored positions of socket and plug, written straight into the line
// renderer, so socket, plug and renderer share one parent frame with the same anchors. The cable
// has segmentCount + 1 points, the first always the socket and the last the plug; the array is
// allocated once, when the object starts.
//
// A segmentCount below 1 makes no cable: the checking loader reports it, and at run time the
// handler logs it once and draws nothing.
//
//   StartCalculating()        on, and a recomputation loop starts (a second call starts a second)
//   StopCalculating()         the loop ends after its current wait; the cable keeps its shape
//   UpdatePlugPosition(t)     until StopUpdate, the plug goes to t's world position at the end of
//                             every frame (an object routine: hiding the handler ends it)
//   SetPlugPosition(t)        once
//   StopUpdate()              ends the following at its next check

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/UILineRenderer.h"
#include "engine/task/Task.h"

namespace MorviTransform::Robot::UILine {

class LineHandler : public engine::Component {
    ENGINE_COMPONENT(LineHandler, "MorviTransform.Robot.UILine.LineHandler")
public:
    void Fields(engine::FieldVisitor& v) override;
    void CheckFields(std::vector<std::pair<std::string, std::string>>& problems) const override;
    void Start() override;

    void StartCalculating();
    void StopCalculating() { _isCalculating = false; }
    void UpdatePlugPosition(engine::RectTransform* target);
    void SetPlugPosition(engine::RectTransform* target);
    void StopUpdate() { _isUpdatePosition = false; }

    engine::RectTransform* TfPlugPosition() const { return tfPlugPosition.Get(); }
    bool IsCalculating() const { return _isCalculating; }

    // The cable's points for the current socket and plug (segmentCount + 1 of them; none when the
    // count is below 1).
    std::vector<engine::Vector2> ComputePoints() const;

protected:
    virtual void CalculateLine() = 0;
    // The point at parameter t in [0, 1] between socket S and plug P.
    virtual engine::Vector3 PointAt(engine::Vector3 S, engine::Vector3 P, float t) const = 0;
    // The recomputation loop the subclasses start from CalculateLine.
    engine::Task CalculateLoop();
    // Writes the points into the line renderer.
    void Draw();

    engine::Ref<engine::UILineRenderer> lineRenderer;
    engine::Ref<engine::RectTransform> tfStartPosition;
    engine::Ref<engine::RectTransform> tfPlugPosition;
    int segmentCount = 20;
    int delayFrame = 2;
    bool _isCalculating = false;
    bool _isUpdatePosition = false;

private:
    engine::Task FollowTarget(engine::Ref<engine::RectTransform> target);
    bool HasCable() const;

    mutable bool _isBadCountLogged = false;
};

}  // namespace MorviTransform::Robot::UILine
