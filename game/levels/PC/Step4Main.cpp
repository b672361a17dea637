/*
 * Chains the main-part step through tween completions. Play's slide-in ends by opening the drag,
 * and OnInteractable's tray slide ends by completing the step. Both slides are relative, so they
 * work from wherever the template placed the objects.
 */
#include "game/levels/PC/Step4Main.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/companion/AnimationChain.h"

ENGINE_REGISTER_COMPONENT(Step4Main)

void Step4Main::Fields(engine::FieldVisitor& v) {
    MorviTransform::StepController::Fields(v);
    v.Field("_groupStep4", _groupStep4);
    v.Field("_rectTransformMainItem", _rectTransformMainItem);
    v.Field("_uiDragAndDropMainItem", _uiDragAndDropMainItem);
    v.Field("_trayRectTransform", _trayRectTransform);
    v.Field("_tutorialHand", _tutorialHand);
    v.Method("OnInteractable", &Step4Main::OnInteractable);
}

void Step4Main::ZoomInCharacter() {
    ZoomInBy(kZoomInScale, {0, kZoomInRise});
}

void Step4Main::Play() {
    if (_groupStep4) _groupStep4->SetActive(true);
    if (!_rectTransformMainItem) return;
    engine::RectTransform& item = *_rectTransformMainItem;
    const engine::Vector2 place = item.anchoredPosition();
    // The part jumps right first so that the relative slide lands on its own place: from x = 120
    // it is put at 620, and the tween's -500 brings it back to 120.
    item.SetAnchoredPosition({place.x + kSlideInOffset, place.y});
    engine::Tween::AnchorPosX(item, -kSlideInOffset, kSlideInDuration)
        .SetRelative(true)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            if (_tutorialHand) _tutorialHand->Show();
            // Dragging opens only on arrival; earlier, the drag and the slide would both be moving
            // the part.
            if (_uiDragAndDropMainItem) _uiDragAndDropMainItem->SetCanDrag();
        });
}

void Step4Main::OnInteractable() {
    if (_isInteracted) return;
    _isInteracted = true;
    Companion::Vibrate(kVibration);
    // With no tray there is no tween whose end could complete the step, so it completes at once.
    if (!_trayRectTransform) {
        CompleteStep();
        return;
    }
    engine::Tween::AnchorPosX(*_trayRectTransform, kTrayOffset, kTrayDuration)
        .SetRelative(true)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            if (_trayRectTransform) _trayRectTransform->GetNode().SetActive(false);
            CompleteStep();
        });
}
