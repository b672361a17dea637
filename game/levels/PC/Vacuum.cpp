/*
 * Turns drags of the hose head into a following line and loose parts that lean toward the nozzle,
 * and counts the parts taken. Start subscribes to the head and the parts, and also draws the line
 * once so it is visible before any touch. Drags only move pivots; the count comes from the parts'
 * own signals. A release checks that count and, when it is complete, sends the hose away and
 * raises OnDoneStep.
 */
#include "game/levels/PC/Vacuum.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace MorviTransform::PC {

ENGINE_REGISTER_COMPONENT(Vacuum)

void Vacuum::Fields(engine::FieldVisitor& v) {
    v.Field("OnDoneStep", OnDoneStep);
    v.Field("_lineHandler", _lineHandler);
    v.Field("_vacuumHead", _vacuumHead);
    v.Field("_listFootBack", _listFootBack);
    v.Field("_listRectFootBack", _listRectFootBack);
    v.Field("target", target);
    v.Field("distance", distance, 100.0f);
}

void Vacuum::Start() {
    if (_vacuumHead) {
        _vacuumHead->OnDragging.Add(this, &Vacuum::OnDragVacuum);
        _vacuumHead->OnDrop.Add(this, &Vacuum::OnDropVacuum);
    }
    for (auto& part : _listFootBack)
        if (part) part->OnInteract.AddListener(this, &Vacuum::OnInteracFootBack);
    engine::StartTask(this, DrawOnce());
}

engine::Task Vacuum::DrawOnce() {
    co_await engine::Frames(this, kDrawDelayFrames);
    if (!_lineHandler) co_return;
    _lineHandler->StartCalculating();
    // The line stays on for one frame so it can be calculated before it is switched off again.
    co_await engine::Frames(this, 1);
    // The first drag movement may already have turned the line on for good.
    if (!_isFollowing && _lineHandler) _lineHandler->StopCalculating();
}

void Vacuum::OnDisable() {
    if (!_lineHandler) return;
    _lineHandler->StopCalculating();
    _lineHandler->StopUpdate();
    _lineHandler->GetNode().SetActive(false);
}

void Vacuum::OnDragVacuum(engine::Vector2) {
    // _isFollowing makes this run on the first movement only; DrawOnce reads it too, so its
    // delayed stop does not freeze a line already following the head.
    if (!_isFollowing && _lineHandler && _vacuumHead) {
        _isFollowing = true;
        _lineHandler->StartCalculating();
        _lineHandler->UpdatePlugPosition(&_vacuumHead->Transform());
    }
    for (auto& part : _listRectFootBack)
        if (part) MovePivot(*part);
}

engine::Vector2 Vacuum::CreptPivot(const engine::RectTransform& part, engine::Vector2 to, float distance) {
    const engine::Vector2 pivot = part.pivot();
    const engine::Rect r = part.rect();
    if (!(std::isfinite(r.width) && std::isfinite(r.height)) || r.width == 0 || r.height == 0) return pivot;
    const engine::Vector3 at = part.position();
    engine::Vector2 d{to.x - at.x, to.y - at.y};
    const float length = d.Length();
    // Within kTooClose of the target the direction is zero, which avoids dividing by a tiny length
    // and adds nothing to the pivot.
    d = length <= kTooClose ? engine::Vector2{0, 0} : engine::Vector2{d.x / length, d.y / length};
    // For a 400 by 200 part with pivot (0.5, 0.5), direction (0.6, 0.8) and distance 100, x
    // becomes 0.5 + 60 / 400 = 0.65 and y becomes 0.5 + 80 / 200 = 0.9.
    return {engine::math::Clamp01(pivot.x + d.x * distance / r.width),
            engine::math::Clamp01(pivot.y + d.y * distance / r.height)};
}

void Vacuum::MovePivot(engine::RectTransform& part) const {
    if (!target) return;
    const engine::Vector3 to = target->position();
    const engine::Vector2 old = part.pivot();
    const engine::Vector2 pivot = CreptPivot(part, {to.x, to.y}, distance);
    if (pivot.x == old.x && pivot.y == old.y) return;
    const engine::Rect r = part.rect();
    const engine::Vector2 a = part.anchoredPosition();
    part.SetPivot(pivot);
    // Moving the pivot alone would shift the part, so the position takes the same step in units: a
    // pivot x going from 0.5 to 0.65 on a width of 400 adds 60.
    part.SetAnchoredPosition({a.x + (pivot.x - old.x) * r.width, a.y + (pivot.y - old.y) * r.height});
}

void Vacuum::OnInteracFootBack() {
    ++_countInterac;
}

void Vacuum::OnDropVacuum() {
    if (_isSent) return;
    // With three parts, a count of 0 to 2 returns here and 3 goes on; with an empty list the first
    // release already passes.
    if (_countInterac < static_cast<int>(_listFootBack.size())) return;
    _isSent = true;
    engine::RectTransform& rt = Transform();
    engine::Tween::LocalMoveX(rt, rt.localPosition().x - kSendOffset, kSendDuration)
        .SetEase(engine::Ease::InBack)
        .OnComplete([this] {
            // The hose is hidden before the event, so listeners run with it already inactive.
            GetNode().SetActive(false);
            OnDoneStep.Invoke();
        });
}

}  // namespace MorviTransform::PC
