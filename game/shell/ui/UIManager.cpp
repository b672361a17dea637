/*
 * Fills two name maps once at start and answers lookups from them. The show and hide calls go
 * through GetScreen or GetPopup, then call the object's own OnShow or OnHide and return it, so
 * null means nothing was called. The arrays remain in use beside the maps because they hold the
 * init and back-key order, which a map sorted by name would lose.
 */
#include "game/shell/ui/UIManager.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

ENGINE_REGISTER_COMPONENT(UIManager)

void UIManager::Fields(engine::FieldVisitor& v) {
    v.Field("arrScreens", arrScreens);
    v.Field("arrPopups", arrPopups);
    v.Field("UIHide", UIHide);
    v.Field("isHide", isHide);
}

void UIManager::OnInit() {
    for (auto& s : arrScreens)
        if (ScreenBase* screen = s.Get()) dicScreens.emplace(screen->GetName(), s);
    // A separate pass, so a screen's OnInit can already look up every other registered screen.
    // Popups are registered only after this loop.
    for (auto& s : arrScreens)
        if (ScreenBase* screen = s.Get()) screen->OnInit();
    for (auto& p : arrPopups)
        if (PopupBase* popup = p.Get()) dicPopups.emplace(popup->GetName(), p);
    for (auto& p : arrPopups)
        if (PopupBase* popup = p.Get()) popup->OnInit();
}

void UIManager::Update() {
    if (!engine::Input::BackKeyDown()) return;
    // Walks backwards, so a popup that handles the key keeps it from earlier popups and from the
    // screens.
    for (auto it = arrPopups.rbegin(); it != arrPopups.rend(); ++it)
        if (PopupBase* p = it->Get(); p && p->OnBack()) return;
    for (auto it = arrScreens.rbegin(); it != arrScreens.rend(); ++it)
        if (ScreenBase* s = it->Get(); s && s->OnBack()) return;
}

void UIManager::OnRelease() {
    for (auto& s : arrScreens)
        if (ScreenBase* screen = s.Get()) screen->OnRelease();
}

void UIManager::OnHideClick() {
    for (auto& n : UIHide)
        if (engine::Node* node = n.Get()) node->SetActive(isHide);
    isHide = !isHide;
}

ScreenBase* UIManager::GetScreen(const std::string& name) {
    auto it = dicScreens.find(name);
    // Also null when the name is registered but its object no longer exists.
    return it == dicScreens.end() ? nullptr : it->second.Get();
}

ScreenBase* UIManager::ShowScreen(const std::string& name) {
    ScreenBase* s = GetScreen(name);
    if (s) s->OnShow();
    return s;
}

ScreenBase* UIManager::HideScreen(const std::string& name) {
    ScreenBase* s = GetScreen(name);
    if (s) s->OnHide();
    return s;
}

PopupBase* UIManager::GetPopup(const std::string& name) {
    auto it = dicPopups.find(name);
    return it == dicPopups.end() ? nullptr : it->second.Get();
}

PopupBase* UIManager::ShowPopup(const std::string& name) {
    PopupBase* p = GetPopup(name);
    if (p) p->OnShow();
    return p;
}

PopupBase* UIManager::HidePopup(const std::string& name) {
    PopupBase* p = GetPopup(name);
    if (p) p->OnHide();
    return p;
}
