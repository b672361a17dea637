/*
 * Switches the canvas group and isShowing together; an override that skips these must do both
 * itself.
 */
#include "game/shell/ui/ScreenBase.h"

#include "game/framework/ui/FrameWorkUtility.h"

void ScreenBase::OnInit() {
    FrameWorkUtility::SetActive(cvGroup.Get(), false, 0);
    isShowing = false;
}

void ScreenBase::OnShow() {
    FrameWorkUtility::SetActive(cvGroup.Get(), true, 0);
    isShowing = true;
}

void ScreenBase::OnHide() {
    FrameWorkUtility::SetActive(cvGroup.Get(), false, 0);
    isShowing = false;
}
