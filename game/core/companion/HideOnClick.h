#pragma once
// HideOnClick: hides its own object when the Button on that object is clicked (a claw button
// that has done its part leaves the screen to the next one). It only hides: what the click does
// is the step's own handler on the same button.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

class HideOnClick : public engine::Component {
    ENGINE_COMPONENT(HideOnClick, "HideOnClick")
public:
    void Start() override;
    void OnDestroy() override;

private:
    void Hide();

    engine::Ref<engine::Button> _button;
};
