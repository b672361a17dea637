/*
 * Runs one eye at a time. A single flag, set through ChangeEye, selects the marker shown, the
 * tutorial hand's end point and the event raised on a hit. The owner is to pick the eye before the
 * bag arrives, because the hand's end point is read at that moment.
 */
#include "game/levels/Mix1/PastryBag.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/drag/ItemHelper.h"

namespace MorviTransform::Mix1 {

ENGINE_REGISTER_COMPONENT(PastryBag)

void PastryBag::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_hitPoint", _hitPoint);
    v.Field("_leftEye", _leftEye);
    v.Field("_rightEye", _rightEye);
    v.Field("_tutorial", _tutorial);
}

engine::RectTransform* PastryBag::CurrentEye() const {
    return _isCheckingHitLeftEye ? _leftEye.Get() : _rightEye.Get();
}

void PastryBag::ChangeEye(bool isCheckingHitLeftEye) {
    _isCheckingHitLeftEye = isCheckingHitLeftEye;
    if (_leftEye) _leftEye->GetNode().SetActive(isCheckingHitLeftEye);
    if (_rightEye) _rightEye->GetNode().SetActive(!isCheckingHitLeftEye);
}

void PastryBag::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    if (!_tutorial) return;
    _tutorial->SetEndPoint(CurrentEye());
    _tutorial->Show();
}

void PastryBag::OnPickedUp() {
    if (_tutorial) _tutorial->Hide();
}

void PastryBag::FixedUpdate() {
    engine::RectTransform* eye = CurrentEye();
    if (!ItemHelper::IsOverlapping(_hitPoint.Get(), eye, false)) return;
    eye->GetNode().SetActive(false);
    if (_dragDropController) {
        _dragDropController->BackToDefaultPosition();
        _dragDropController->SetActive(false);
    }
    // The bag is already hidden when the event goes out, so a listener may call ChangeEye and
    // Appear straight away without this method hiding the bag again behind it.
    GetNode().SetActive(false);
    if (_isCheckingHitLeftEye)
        HitLeftEye.Raise();
    else
        HitRightEye.Raise();
}

}  // namespace MorviTransform::Mix1
