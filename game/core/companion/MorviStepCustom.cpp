/*
 * Hands the step's interaction to a group of template objects by activating it, and replaces the
 * base zoom-in with its own tweens.
 */
#include "game/core/companion/MorviStepCustom.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(MorviStepCustom)

void MorviStepCustom::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_groupStep", _groupStep);
}

void MorviStepCustom::Play() {
    if (!_groupStep) {
        engine::Log::Error("MorviStepCustom: no step group on " + Path());
        return;
    }
    _groupStep->SetActive(true);
}

void MorviStepCustom::ZoomInCharacter() {
    if (_characterContainer) {
        // Ends a zoom still in progress, so two tweens never drive the same scale.
        engine::Tween::Kill(_characterContainer.Get());
        engine::Tween::Scale(_characterContainer, kZoomInScale, kZoomDuration);
    }
    if (_skeletonGraphic) {
        engine::RectTransform& rt = _skeletonGraphic->Transform();
        engine::Tween::Kill(&rt);
        // Relative to the current height: a character at y 50 ends at 150, and one stopped halfway
        // through a move rises from where it stopped.
        engine::Tween::AnchorPosY(rt, kZoomInRise, kZoomDuration).SetRelative(true);
    }
}
