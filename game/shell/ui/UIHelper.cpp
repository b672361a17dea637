#include "game/shell/ui/UIHelper.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"

void UIHelper::FitToParentWithOffset(engine::RectTransform* rectTransform, float offset) {
    if (!rectTransform) return;
    engine::Node* parent = rectTransform->GetNode().Parent();
    if (!parent || parent->IsSceneRoot()) return;
    const engine::Rect parentRect = parent->Transform().rect();
    const engine::Rect own = rectTransform->rect();
    const float W = parentRect.width - offset;
    const float H = parentRect.height - offset;
    // A zero-sized picture has no aspect ratio, and a parent smaller than the margin leaves no
    // room: keep the size rather than write a degenerate one.
    if (own.width <= 0 || own.height <= 0 || W <= 0 || H <= 0) {
        engine::Log::Debug("UIHelper.FitToParentWithOffset: nothing to fit at " + rectTransform->Path());
        return;
    }
    const float a = own.width / own.height;
    const engine::Vector2 size = (W / H > a) ? engine::Vector2{H * a, H} : engine::Vector2{W, W / a};
    rectTransform->SetSizeDelta(size);
}
