/*
 * Switches the tab's canvas group on or off; nothing here hides the other tabs.
 */
#include "game/shell/ui/TabBase.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/ui/FrameWorkUtility.h"

ENGINE_REGISTER_COMPONENT(TabBase)

void TabBase::OnShowTab() {
    FrameWorkUtility::SetActive(groupTab.Get(), true, 0);
}
void TabBase::OnHideTab() {
    FrameWorkUtility::SetActive(groupTab.Get(), false, 0);
}
