/*
 * Compares the network state with isShow once a frame, so OnShow and OnHide run on a change and
 * not on every frame. The OK listener lives between OnEnable and OnDisable.
 */
#include "game/shell/popups/PopupNointernet.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "platform/device/Device.h"

ENGINE_REGISTER_COMPONENT(PopupNointernet)

void PopupNointernet::Fields(engine::FieldVisitor& v) {
    v.Field("btnOk", btnOk);
    v.Field("content", content);
}

void PopupNointernet::OnEnable() {
    if (engine::Button* b = btnOk.Get()) b->onClick.AddListener(this, &PopupNointernet::OnBtnOkClicked);
}

void PopupNointernet::OnDisable() {
    if (engine::Button* b = btnOk.Get()) b->onClick.RemoveListener(this, &PopupNointernet::OnBtnOkClicked);
}

void PopupNointernet::Update() {
    // Both tests use this one reading, so a frame cannot lower and raise the cover: after OnHide,
    // reachable is still true.
    const bool reachable = platform::Device::Network().HasInternet();
    if (isShow && reachable) OnHide();
    if (!reachable && !isShow) OnShow();
}

void PopupNointernet::OnShow() {
    if (engine::Node* c = content.Get()) c->SetActive(true);
    isShow = true;
}

void PopupNointernet::OnHide() {
    if (engine::Node* c = content.Get()) c->SetActive(false);
    isShow = false;
}

void PopupNointernet::OnBtnOkClicked() {
    platform::Device::Intents().OpenWifiSettings();
}
