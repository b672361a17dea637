#pragma once
// ScreenBase: a screen of the scene "Game". Screens always exist and are only shown and hidden
// through their canvas group; UIManager finds them by GetName() (the registered type name).

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"

class ScreenBase : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> cvGroup;  // shows and hides the whole screen
    engine::Ref<engine::Node> uiAnimator;      // the object of the screen's animator; never used
    bool isShowing = false;                    // true between OnShow and OnHide

    void Fields(engine::FieldVisitor& v) override {
        v.Field("cvGroup", cvGroup);
        v.Field("uiAnimator", uiAnimator);
    }

    // Hidden at once; isShowing false.
    virtual void OnInit();
    // Shown at once; isShowing true. A repeated show runs again.
    virtual void OnShow();
    // Hidden at once; isShowing false.
    virtual void OnHide();
    virtual void OnRelease() {}
    virtual bool OnBack() { return false; }
    // The full type name of the object's class.
    virtual std::string GetName() { return TypeName(); }
};
