#pragma once
// PopupBase: a popup of the scene "Game", shown and hidden through its canvas group. A popup
// keeps no showing flag.

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"

class PopupBase : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Node> uiAnimator;  // never used

    void Fields(engine::FieldVisitor& v) override {
        v.Field("canvasGroup", canvasGroup);
        v.Field("uiAnimator", uiAnimator);
    }

    virtual void OnInit();
    virtual void OnShow();
    virtual void OnHide();
    virtual void OnRelease() {}
    virtual bool OnBack() { return false; }
    virtual std::string GetName() { return TypeName(); }
};
