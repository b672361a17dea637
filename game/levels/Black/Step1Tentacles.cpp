/*
 * Links the character's zoom, the pliers and the end of the step. Start subscribes to the pliers'
 * OnDoneStep, the end of the zoom-in rise calls MovePliers, and OnDoneStep closes the step. The
 * _listening flag pairs the subscription with its removal in OnDisable.
 */
#include "game/levels/Black/Step1Tentacles.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(Step1Tentacles)

void Step1Tentacles::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_groupStep1", _groupStep1);
    v.Field("_pliers", _pliers);
}

void Step1Tentacles::Start() {
    if (_pliers && !_listening) {
        _listening = true;
        _pliers->OnDoneStep.AddListener(this, &Step1Tentacles::OnDoneStep);
    }
}

void Step1Tentacles::OnDisable() {
    if (_pliers && _listening) {
        _listening = false;
        _pliers->OnDoneStep.RemoveListener(this, &Step1Tentacles::OnDoneStep);
    }
    StepController::OnDisable();
}

void Step1Tentacles::ZoomOutCharacter() {
    if (_characterContainer) {
        // A tween still running here would compete with the new one for the same scale, so it is
        // killed first.
        engine::Tween::Kill(_characterContainer.Get());
        engine::Tween::Scale(_characterContainer, kZoomOutScale, kZoomDuration);
    }
    if (_skeletonGraphic) {
        engine::RectTransform& rt = _skeletonGraphic->Transform();
        engine::Tween::Kill(&rt);
        engine::Tween::AnchorPosY(rt, 0, kZoomDuration);
    }
}

void Step1Tentacles::ZoomInCharacter() {
    if (_characterContainer) {
        engine::Tween::Kill(_characterContainer.Get());
        engine::Tween::Scale(_characterContainer, kZoomInScale, kZoomDuration);
    }
    if (!_skeletonGraphic) return;
    engine::RectTransform& rt = _skeletonGraphic->Transform();
    engine::Tween::Kill(&rt);
    // The move is relative: from the zoomed-out height of 0 it ends at 300. The pliers wait for
    // its completion, so without a skeleton graphic they are not started here.
    engine::Tween::AnchorPosY(rt, kZoomInRise, kZoomDuration).SetRelative(true).OnComplete([this] {
        if (_pliers) _pliers->MovePliers();
    });
}

void Step1Tentacles::Play() {
    if (_groupStep1) _groupStep1->SetActive(true);
}

void Step1Tentacles::OnDoneStep() {
    if (_groupStep1) _groupStep1->SetActive(false);
    CompleteStep();
}
