/*
 * Supplies the zoom of the wipe step and the character's idle loop after it; the wipe itself and
 * the step's completion are bound in the template.
 */
#include "game/levels/SalesMan/Step2Towel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/steps/SkeletonPlays.h"

namespace MorviTransform::Sales {

ENGINE_REGISTER_COMPONENT(Step2Towel)

void Step2Towel::Fields(engine::FieldVisitor& v) {
    MorviStepCustom::Fields(v);
    v.Field("_characterSalesMan", _characterSalesMan);
    v.Method("OnScratchComplete", &Step2Towel::OnScratchComplete);
}

void Step2Towel::ZoomInCharacter() {
    if (_characterContainer) {
        // A tween still running on the container is killed, so that two do not drive its scale at
        // once.
        engine::Tween::Kill(_characterContainer.Get());
        engine::Tween::Scale(_characterContainer, kZoomInScale, kZoomDuration);
    }
    if (_skeletonGraphic) {
        engine::RectTransform& rt = _skeletonGraphic->Transform();
        engine::Tween::Kill(&rt);
        // The rise is relative while the scale above is absolute: a character at y -150 ends at
        // 250.
        engine::Tween::AnchorPosY(rt, kZoomInRise, kZoomDuration).SetRelative(true);
    }
}

void Step2Towel::OnScratchComplete() {
    SpineHelper::SpineHelper::SetAnimation(_characterSalesMan.Get(), "idle3", true);
}

void Step2Towel::DeclarePlays(SkeletonPlays& plays) const {
    MorviStepCustom::DeclarePlays(plays);
    plays.Animations({"idle3"});
}

}  // namespace MorviTransform::Sales
