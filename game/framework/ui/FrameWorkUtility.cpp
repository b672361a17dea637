/*
 * Fades a canvas group in or out with a tween, and writes exceptions to the error log.
 */
#include "game/framework/ui/FrameWorkUtility.h"

#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

void FrameWorkUtility::SetActive(engine::CanvasGroup* canvasGroup, bool active, float duration) {
    if (!canvasGroup) {
        engine::Log::Error("FrameWorkUtility.SetActive: no canvas group");
        return;
    }
    // Ends an earlier fade first, so that two tweens do not both write the alpha.
    engine::Tween::Kill(canvasGroup);
    // The tween outlives this call, so its callbacks hold a Ref and test it in case the group is
    // destroyed mid-fade.
    engine::Ref<engine::CanvasGroup> cg(canvasGroup);
    engine::Tween::To([cg] { return cg ? cg->alpha() : 0.0f; },
                      [cg](float a) {
                          if (cg) cg->SetAlpha(a);
                      },
                      active ? 1.0f : 0.0f, duration)
        .SetTarget(canvasGroup);
    // Input switches at once, without waiting for the fade to end.
    canvasGroup->SetBlocksRaycasts(active);
}

void FrameWorkUtility::Log(const std::exception& e) {
    engine::Log::Error(fmt::format("[Exception]{0}", e.what()));
}
