#pragma once
// CheatButtonsManager (debug aid): two buttons that hide and show the in-level screens. While
// enabled it listens to both buttons. Each press flips the registered screen's canvas-group
// alpha between 0 and 1 (UIScreenIngame for the home-menu button, UIScreenTools for the tools
// button); input blocking stays as it is, so an invisible screen is still tappable.
// A screen that is not registered is logged and skipped.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

class CheatButtonsManager : public engine::Component {
    ENGINE_COMPONENT(CheatButtonsManager, "CheatButtonsManager")
public:
    engine::Ref<engine::Button> _toggleHomeMenu;
    engine::Ref<engine::Button> _toggleToolsMenu;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnToggleHomeMenuButtonClick();
    void OnToggleToolsMenuButtonClick();
};
