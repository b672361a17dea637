/*
 * Turns a hit found by the trigger-tool base into one event and one vibration, whichever target
 * was hit, since the index is ignored.
 */
#include "game/levels/PC/Cane.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/companion/AnimationChain.h"

namespace MorviTransform::PC {

ENGINE_REGISTER_COMPONENT(Cane)

void Cane::Fields(engine::FieldVisitor& v) {
    TriggerTool::Fields(v);
    v.Field("OnInterac", OnInterac);
    v.Field("_characterPC", _characterPC);
}

void Cane::OnTrigger(int) {
    OnInterac.Invoke();
    Companion::Vibrate(kVibration);
}

}  // namespace MorviTransform::PC
