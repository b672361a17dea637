#pragma once
// UIItemMysteryMonster: the lobby's last tile; a tap opens the coming-soon popup.

#include "engine/base/Ref.h"
#include "engine/ui/Button.h"

class UIItemMysteryMonster : public engine::Component {
    ENGINE_COMPONENT(UIItemMysteryMonster, "UIItemMysteryMonster")
public:
    engine::Ref<engine::Button> _button;

    void Fields(engine::FieldVisitor& v) override { v.Field("_button", _button); }
    void OnEnable() override;
    // Removes every runtime listener of the button.
    void OnDisable() override;
    // Click sound, then OnShow of the registered coming-soon popup (an error is logged when the
    // scene has none).
    void OnClick();
};
