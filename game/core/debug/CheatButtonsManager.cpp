/*
 * Flips two screens between visible and transparent from debug buttons. Each click looks its
 * screen up through UIManager and hands it to ToggleAlpha, which takes a null screen as nothing to
 * do. No shown or hidden flag is kept here: the canvas group's current alpha decides the next
 * value.
 */
#include "game/core/debug/CheatButtonsManager.h"

#include "engine/core/TypeRegistry.h"
#include "game/shell/screens/UIScreenIngame.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/ui/UIManager.h"

ENGINE_REGISTER_COMPONENT(CheatButtonsManager)

namespace {
void ToggleAlpha(ScreenBase* screen) {
    if (!screen) return;  // RequireScreen logged it
    if (!screen->cvGroup) {
        engine::Log::Error("CheatButtonsManager: " + screen->Path() + " has no canvas group");
        return;
    }
    // Only an exact 0 counts as hidden: a screen at alpha 0.4 goes to 0 on the first press and to
    // 1 on the second.
    screen->cvGroup->SetAlpha(screen->cvGroup->alpha() == 0 ? 1.0f : 0.0f);
}
}  // namespace

void CheatButtonsManager::Fields(engine::FieldVisitor& v) {
    v.Field("_toggleHomeMenu", _toggleHomeMenu);
    v.Field("_toggleToolsMenu", _toggleToolsMenu);
    v.Method("OnToggleHomeMenuButtonClick", &CheatButtonsManager::OnToggleHomeMenuButtonClick);
    v.Method("OnToggleToolsMenuButtonClick", &CheatButtonsManager::OnToggleToolsMenuButtonClick);
}

void CheatButtonsManager::OnEnable() {
    if (_toggleHomeMenu)
        _toggleHomeMenu->onClick.AddListener(this, &CheatButtonsManager::OnToggleHomeMenuButtonClick);
    if (_toggleToolsMenu)
        _toggleToolsMenu->onClick.AddListener(this, &CheatButtonsManager::OnToggleToolsMenuButtonClick);
}

// Mirrors OnEnable. If the listeners stayed, enabling again would add a second one, and a single
// click would flip the alpha twice and appear to do nothing.
void CheatButtonsManager::OnDisable() {
    if (_toggleHomeMenu)
        _toggleHomeMenu->onClick.RemoveListener(this, &CheatButtonsManager::OnToggleHomeMenuButtonClick);
    if (_toggleToolsMenu)
        _toggleToolsMenu->onClick.RemoveListener(this, &CheatButtonsManager::OnToggleToolsMenuButtonClick);
}

void CheatButtonsManager::OnToggleHomeMenuButtonClick() {
    // The lookup is done at each press, so a screen registered after this component was enabled is
    // still found.
    ToggleAlpha(UIManager::Instance()->RequireScreen<UIScreenIngame>());
}

void CheatButtonsManager::OnToggleToolsMenuButtonClick() {
    ToggleAlpha(UIManager::Instance()->RequireScreen<UIScreenTools>());
}
