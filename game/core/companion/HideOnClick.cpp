/*
 * Ties a node's visibility to its own Button: Start hooks the click, the click deactivates the
 * node, and OnDestroy unhooks the same listener.
 */
#include "game/core/companion/HideOnClick.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(HideOnClick)

void HideOnClick::Start() {
    _button = GetComponent<engine::Button>();
    if (_button) _button->onClick.AddListener(this, &HideOnClick::Hide);
}

void HideOnClick::OnDestroy() {
    if (_button) _button->onClick.RemoveListener(this, &HideOnClick::Hide);
}

void HideOnClick::Hide() {
    GetNode().SetActive(false);
}
