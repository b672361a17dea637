#pragma once
// TabBase: a tab that shows and hides its group at once.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"

class TabBase : public engine::Component {
    ENGINE_COMPONENT(TabBase, "TabBase")
public:
    engine::Ref<engine::CanvasGroup> groupTab;

    void Fields(engine::FieldVisitor& v) override { v.Field("groupTab", groupTab); }

    virtual void OnInit() {}
    // FrameWorkUtility::SetActive(groupTab, true, 0).
    virtual void OnShowTab();
    // FrameWorkUtility::SetActive(groupTab, false, 0).
    virtual void OnHideTab();
};
