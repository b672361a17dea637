/*
 * Drives visibility through the canvas's enabled state rather than the node's; without a canvas on
 * the object, each call does nothing.
 */
#include "game/shell/ui/UIView.h"

namespace Toolkit::UI {

void UIView::Awake() {
    _canvas = GetComponent<engine::Canvas>();
    if (engine::Canvas* c = _canvas.Get()) c->SetEnabled(false);
}

void UIView::Show() {
    if (engine::Canvas* c = _canvas.Get()) c->SetEnabled(true);
}

void UIView::Hide() {
    if (engine::Canvas* c = _canvas.Get()) c->SetEnabled(false);
}

void UIView::SetSortOrder(int order) {
    if (engine::Canvas* c = _canvas.Get()) c->SetSortingOrder(order);
}

}  // namespace Toolkit::UI
