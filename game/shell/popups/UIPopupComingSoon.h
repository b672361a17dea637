#pragma once
// UIPopupComingSoon: the popup behind the lobby's mystery tile. Its panel slides between two fixed
// places, its laid-out position (shown) and 1000 above it (hidden), taken when the popup is set
// up; so a close during the opening slide, or a reopening during the closing slide, always ends
// where it should and never leaves the panel displaced for later openings. A reopening also
// cancels the pending end of a closing (the canvas is not hidden under the reopened popup).
//
// OnShow: canvas at once, close tappable, slide down in 0.3 s, collapsible rectangle away and the
// bottom medium rectangle shown. OnHide (a routine, not awaited): close not tappable, rectangle
// back, slide up in 0.3 s, 300 ms later the canvas hides.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/shell/ui/PopupBase.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class UIPopupComingSoon : public PopupBase {
    ENGINE_COMPONENT(UIPopupComingSoon, "UIPopupComingSoon")
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnCloseButtonClick();

    engine::Vector2 ShownPosition() const { return _shownPos; }
    engine::Vector2 HiddenPosition() const { return _shownPos + engine::Vector2{0, 1000}; }

private:
    engine::Task HideRoutine();
    void TakePositions();

    engine::Ref<engine::RectTransform> _contentPanel;
    engine::Ref<engine::Button> _closeButton;
    engine::Vector2 _shownPos{0, 0};
    bool _positionsTaken = false;
    engine::TaskHandle _hiding;
};
