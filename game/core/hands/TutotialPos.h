#pragma once
// TutotialPos: a hand that traces a polyline over and over and, after one pass, reveals a hidden
// item panel. Bound to editor-wired events. OnPlayTutorialHand kills nothing, so a second call
// while a loop runs adds a second loop; OnHide kills the stored one and leaves the panel as it is.
// With no hand or no path point, OnPlayTutorialHand logs an error and only shows the hint object.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

class TutotialPos : public engine::Component {
    ENGINE_COMPONENT(TutotialPos, "TutotialPos")
public:
    void Fields(engine::FieldVisitor& v) override;

    // Activates the hint and the hand, puts the hand on item 0 and moves it through every item
    // (item 0 included; linear, full 3D, resolution 10) in _moveTime seconds, restarting forever;
    // _moveTime seconds later (game time, bound to this component) the item panel is shown.
    void OnPlayTutorialHand();
    // Kills the loop and deactivates the hint object; the item panel is not touched.
    void OnHide();

private:
    engine::Task ShowPanelAfterOnePass();

    std::vector<engine::Ref<engine::RectTransform>> _tfPathList;
    engine::Ref<engine::RectTransform> _tfHand;
    float _moveTime = 1;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::TweenHandle _tutorialHand;
};
