/*
 * Switches the popup's canvas group with no fade time; OnInit hides it until the first OnShow.
 */
#include "game/shell/ui/PopupBase.h"

#include "game/framework/ui/FrameWorkUtility.h"

void PopupBase::OnInit() {
    FrameWorkUtility::SetActive(canvasGroup.Get(), false, 0);
}
void PopupBase::OnShow() {
    FrameWorkUtility::SetActive(canvasGroup.Get(), true, 0);
}
void PopupBase::OnHide() {
    FrameWorkUtility::SetActive(canvasGroup.Get(), false, 0);
}
