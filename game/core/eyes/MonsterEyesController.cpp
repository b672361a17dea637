/*
 * Moves two pupils a little each frame, either toward the looked-at object or back to the centre
 * of their sockets. Update makes that choice once for both eyes, and MoveEye carries out the step
 * for one. The other methods only change visibility or _lookingObject, so a new target shows its
 * effect at the next Update.
 */
#include "game/core/eyes/MonsterEyesController.h"

#include "engine/base/Math.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

ENGINE_REGISTER_COMPONENT(MonsterEyesController)

void MonsterEyesController::Fields(engine::FieldVisitor& v) {
    v.Field("_oldEyes", _oldEyes);
    v.Field("_leftEyeContainer", _leftEyeContainer);
    v.Field("_leftEye", _leftEye);
    v.Field("_rightEyeContainer", _rightEyeContainer);
    v.Field("_rightEye", _rightEye);
    v.Field("_offsetMin", _offsetMin, 100.0f);
    v.Field("_eyeMoveLimit", _eyeMoveLimit, 50.0f);
    v.Field("_resetTime", _resetTime, 0.2f);
    v.Field("_eyeSpeed", _eyeSpeed, 0.1f);
    v.Field("_lookingObject", _lookingObject);
    v.Field("_isReset", _isReset, false);
    v.Field("_isNearEyes", _isNearEyes, false);
    v.Method("Show", &MonsterEyesController::Show);
    v.Method("Hide", &MonsterEyesController::Hide);
    v.Method("Normalize", &MonsterEyesController::Normalize);
}

void MonsterEyesController::Show() {
    for (auto& eye : _oldEyes)
        if (eye) eye->SetAlpha(0);
    if (_leftEyeContainer) _leftEyeContainer->GetNode().SetActive(true);
    if (_rightEyeContainer) _rightEyeContainer->GetNode().SetActive(true);
}

void MonsterEyesController::Hide() {
    _lookingObject = nullptr;
    for (auto& eye : _oldEyes)
        if (eye) eye->SetAlpha(1);
    if (_leftEyeContainer) _leftEyeContainer->GetNode().SetActive(false);
    if (_rightEyeContainer) _rightEyeContainer->GetNode().SetActive(false);
}

void MonsterEyesController::SetLookingObject(RectTransform* target) {
    _lookingObject = target;
}

void MonsterEyesController::Normalize() {
    _lookingObject = nullptr;
}

void MonsterEyesController::Update() {
    // Share of the remaining distance covered this frame: 0.02 s with _eyeSpeed 0.1 gives 0.2, so
    // a smaller _eyeSpeed is faster. The clamp prevents overshoot on long frames, and zero or less
    // jumps straight to the goal.
    float t = _eyeSpeed > 0 ? engine::math::Clamp01(engine::Time::deltaTime() / _eyeSpeed) : 1.0f;
    bool toCentre = !_lookingObject;
    if (!toCentre) {
        Vector2 target = _lookingObject->position().xy();
        // Strictly closer than _offsetMin to either socket: look straight ahead.
        auto near = [&](const engine::Ref<RectTransform>& socket) {
            return socket && Vector2::Distance(target, socket->position().xy()) < _offsetMin;
        };
        // One close socket centres both pupils, so the eyes do not look in different ways.
        toCentre = near(_leftEyeContainer) || near(_rightEyeContainer);
    }
    MoveEye(_leftEyeContainer.Get(), _leftEye.Get(), toCentre, t);
    MoveEye(_rightEyeContainer.Get(), _rightEye.Get(), toCentre, t);
}

void MonsterEyesController::MoveEye(RectTransform* container, RectTransform* eye, bool toCentre, float t) {
    if (!eye) return;
    Vector3 local = eye->localPosition();
    // A null _lookingObject makes toCentre true in Update, so the code past this branch can use it
    // without a check.
    if (toCentre || !container) {
        Vector2 xy = local.xy() + (Vector2{0, 0} - local.xy()) * t;
        eye->SetLocalPosition({xy.x, xy.y, 0});
        return;
    }
    Vector2 socket = container->position().xy();
    Vector2 d = _lookingObject->position().xy() - socket;
    // Shortens the offset but keeps its direction: (300, 400) has length 500, so a limit of 50
    // scales it by 0.1 to (30, 40).
    if (d.SqrLength() > _eyeMoveLimit * _eyeMoveLimit) d = d * (_eyeMoveLimit / d.Length());
    // The limit applies in world units, then the point becomes local to the socket; this matches
    // localPosition when the pupil is a direct child of its container.
    Vector2 point = container->InverseTransformPoint(socket + d);
    Vector2 xy = local.xy() + (point - local.xy()) * t;
    eye->SetLocalPosition({xy.x, xy.y, local.z + (0 - local.z) * t});
}
