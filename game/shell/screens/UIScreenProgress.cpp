/*
 * Slides the progress panel in from 400 above its resting place and back out again, and fills the
 * bar from a percentage. TakeDefaultPos stores the resting position from which both slides are
 * measured.
 */
#include "game/shell/screens/UIScreenProgress.h"

#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER_COMPONENT(UIScreenProgress)

void UIScreenProgress::Fields(engine::FieldVisitor& v) {
    ScreenBase::Fields(v);
    v.Field("_progressPnl", _progressPnl);
    v.Field("_progressBar", _progressBar);
}

void UIScreenProgress::TakeDefaultPos() {
    engine::RectTransform* panel = _progressPnl.Get();
    // A zero _defaultPos means not taken yet; once a nonzero position is stored, later calls keep
    // it even if the panel has moved.
    if (!panel || !(_defaultPos == engine::Vector3{0, 0, 0})) return;
    const engine::Vector2 p = panel->anchoredPosition();
    _defaultPos = {p.x, p.y, 0};
}

void UIScreenProgress::OnShow() {
    ScreenBase::OnShow();
    if (engine::Image* bar = _progressBar.Get()) bar->SetFillAmount(0);
    TakeDefaultPos();
    engine::RectTransform* panel = _progressPnl.Get();
    if (!panel) return;
    // An unfinished slide from an earlier show or hide would move the same panel.
    engine::Tween::Kill(panel);
    panel->SetAnchoredPosition({panel->anchoredPosition().x, _defaultPos.y + 400});
    engine::Tween::AnchorPosY(panel, _defaultPos.y, 0.3f);
}

void UIScreenProgress::OnHide() {
    TakeDefaultPos();
    engine::RectTransform* panel = _progressPnl.Get();
    if (!panel) {
        ScreenBase::OnHide();
        return;
    }
    engine::Ref<UIScreenProgress> self(this);
    // The base hide waits until the slide has ended; the Ref covers a screen destroyed meanwhile.
    engine::Tween::AnchorPosY(panel, _defaultPos.y + 400, 0.3f).OnComplete([self] {
        if (UIScreenProgress* s = self.Get()) s->ScreenBase::OnHide();
    });
}

void UIScreenProgress::UpdateProgress(float percent) {
    // Takes percent on a 0 to 100 scale: 45 gives a fill of 0.45.
    if (engine::Image* bar = _progressBar.Get()) bar->SetFillAmount(percent / 100.0f);
}
