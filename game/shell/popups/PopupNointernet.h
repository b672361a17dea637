#pragma once
// PopupNointernet: covers the game while the device is offline. Every frame: when the cover is up
// and the network is reachable (carrier data or a local network) it goes down; then, when the
// network is not reachable and the cover is down, it goes up. OK (while enabled) asks for the
// Wi-Fi settings screen; the cover stays until the network is back. A plain component, not part
// of the screen registry; the cover starts down.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

class PopupNointernet : public engine::Component {
    ENGINE_COMPONENT(PopupNointernet, "PopupNointernet")
public:
    engine::Ref<engine::Button> btnOk;
    engine::Ref<engine::Node> content;  // the cover
    bool isShow = false;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnShow();
    void OnHide();
    void OnBtnOkClicked();
};
