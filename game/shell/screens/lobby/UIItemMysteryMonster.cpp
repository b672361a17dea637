/*
 * Connects a button's tap to a click sound and a popup found by name. The listener is added at
 * each enable and dropped at each disable, so repeated enabling does not stack up handlers.
 */
#include "game/shell/screens/lobby/UIItemMysteryMonster.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/ui/UIManager.h"

ENGINE_REGISTER_COMPONENT(UIItemMysteryMonster)

void UIItemMysteryMonster::OnEnable() {
    if (engine::Button* b = _button.Get()) b->onClick.AddListener(this, &UIItemMysteryMonster::OnClick);
}

void UIItemMysteryMonster::OnDisable() {
    if (engine::Button* b = _button.Get()) b->onClick.RemoveAllListeners();
}

void UIItemMysteryMonster::OnClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioType::Click);
    UIManager* ui = UIManager::Instance();
    // The coming-soon popup is looked up by its registered name.
    PopupBase* popup = ui ? ui->GetPopup("UIPopupComingSoon") : nullptr;
    // Also reached when there is no UIManager, as popup is then null; the click sound has already
    // played.
    if (!popup) {
        engine::Log::Error("UIItemMysteryMonster: popup UIPopupComingSoon is not registered");
        return;
    }
    popup->OnShow();
}
