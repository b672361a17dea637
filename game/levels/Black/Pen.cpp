/*
 * Turns a pick of the drag item into a one-shot character animation, chosen by reading the
 * class-wide Hammer::IsClickAds at the moment of the pick rather than when the level starts.
 */
#include "game/levels/Black/Pen.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/levels/Black/Hammer.h"

namespace MorviTransform::Black {

ENGINE_REGISTER_COMPONENT(Pen)

void Pen::Fields(engine::FieldVisitor& v) {
    v.Field("_characterBlack", _characterBlack);
    v.Field("_uiDragAndDrop", _uiDragAndDrop);
}

void Pen::Start() {
    if (_uiDragAndDrop) _uiDragAndDrop->OnClickItem.AddListener(this, &Pen::OnClickItem);
}

void Pen::OnClickItem() {
    SpineHelper::SpineHelper::SetAnimation(_characterBlack.Get(),
                                           Hammer::IsClickAds ? "look_draw2" : "look_draw", false);
}

}  // namespace MorviTransform::Black
