/*
 * Swaps in the fitted picture when the trigger-tool base reports a hit, then tells the listeners,
 * so they find _mainImg already shown if it is set.
 */
#include "game/levels/PC/MainItem.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/companion/AnimationChain.h"

namespace MorviTransform::PC {

ENGINE_REGISTER_COMPONENT(MainItem)

void MainItem::Fields(engine::FieldVisitor& v) {
    TriggerTool::Fields(v);
    v.Field("OnInteractable", OnInteractable);
    v.Field("_mainImg", _mainImg);
}

void MainItem::OnTrigger(int) {
    if (_mainImg) _mainImg->SetActive(true);
    OnInteractable.Invoke();
    Companion::Vibrate(kVibration);
}

}  // namespace MorviTransform::PC
