#pragma once
// Toolkit::UI::UIView: an abstract canvas view. When it wakes it takes the canvas on its own
// object and switches it off; Show and Hide switch it on and off; SetSortOrder sets its sorting
// order. Derived views name themselves through Key.
//
// The engine draws every canvas at scale 1 and has no canvas scaler, so the view keeps no scaler
// reference (the reference-resolution scaling it would hold is fixed by the engine's 1080 x 1920
// canvas).

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

namespace Toolkit::UI {

class UIView : public engine::Component {
public:
    virtual std::string Key() const = 0;

    void Awake() override;
    void Show();
    void Hide();
    void SetSortOrder(int order);

protected:
    engine::Ref<engine::Canvas> _canvas;  // taken from its own object when it wakes
};

}  // namespace Toolkit::UI
