/*
 * Extends the base level start with two jobs: a task that fills the two scratch cards, and
 * listeners on the bandage. Each bandage event then switches off the node of the matching card,
 * top or bottom.
 */
#include "game/levels/Hat/LevelCharacterHatController.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Hat {

ENGINE_REGISTER_COMPONENT(LevelCharacterHatController)

void LevelCharacterHatController::Fields(engine::FieldVisitor& v) {
    LevelController::Fields(v);
    v.Field("_scratchCardBloodTop", _scratchCardBloodTop);
    v.Field("_scratchCardBloodBottom", _scratchCardBloodBottom);
    v.Field("_bandageItem", _bandageItem);
}

void LevelCharacterHatController::Start() {
    LevelController::Start();
    engine::StartTask(this, InitLevel());
    // The flag keeps a repeated Start from adding both listeners twice; a missing bandage leaves
    // it false.
    if (_bandageItem && !_listening) {
        _listening = true;
        _bandageItem->WoundTop.AddListener(this, &LevelCharacterHatController::OnWoundTop);
        _bandageItem->WoundBottom.AddListener(this, &LevelCharacterHatController::OnWoundBottom);
    }
}

engine::Task LevelCharacterHatController::InitLevel() {
    co_await engine::Frames(this, 2);
    // A missing manager or card is skipped, so the other one still fills.
    for (engine::ScratchManager* m : {_scratchCardBloodTop.Get(), _scratchCardBloodBottom.Get()})
        if (m && m->Card()) m->Card()->FillInstantly();
}

void LevelCharacterHatController::OnWoundTop() {
    if (_scratchCardBloodTop) _scratchCardBloodTop->GetNode().SetActive(false);
}

void LevelCharacterHatController::OnWoundBottom() {
    if (_scratchCardBloodBottom) _scratchCardBloodBottom->GetNode().SetActive(false);
}

}  // namespace MorviTransform::Hat
