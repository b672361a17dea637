/*
 * Switches a scratch card between a filled restore state and a cleared erase state. Both paths set
 * the mode, change the surface at once and then recompute progress, using the manager that Awake
 * looked up.
 */
#include "game/core/scratch/ScratchCardHelper.h"

#include "engine/core/TypeRegistry.h"

namespace StepSystem::custom {

ENGINE_REGISTER_COMPONENT(ScratchCardHelper)

void ScratchCardHelper::Fields(engine::FieldVisitor& v) {
    v.Field("_setToRestoreModeWhenStart", _setToRestoreModeWhenStart, false);
    v.Method("SetToEraseMode", &ScratchCardHelper::SetToEraseMode);
}

void ScratchCardHelper::Awake() {
    _scratchCardManager = GetComponent<engine::ScratchManager>();
}

void ScratchCardHelper::Start() {
    if (_setToRestoreModeWhenStart) engine::StartTask(this, SetToRestoreModeLater());
}

engine::Task ScratchCardHelper::SetToRestoreModeLater() {
    // The wait belongs to this component, so its destruction ends the routine before the card is
    // touched.
    co_await engine::Frames(this, 2);
    if (!_scratchCardManager) co_return;
    if (engine::ScratchSurface* card = _scratchCardManager->Card()) {
        card->SetMode(engine::ScratchMode::Restore);
        card->FillInstantly();
    }
    if (engine::ScratchProgress* progress = _scratchCardManager->Progress()) progress->Recompute();
}

void ScratchCardHelper::SetToEraseMode() {
    if (!_scratchCardManager) return;
    if (engine::ScratchSurface* card = _scratchCardManager->Card()) {
        card->SetInputEnabled(false);
        card->SetMode(engine::ScratchMode::Erase);
        card->ClearInstantly();
    }
    // Recomputed after the clear, so the reading matches the new surface and not the earlier
    // scratches.
    if (engine::ScratchProgress* progress = _scratchCardManager->Progress()) progress->Recompute();
}

}  // namespace StepSystem::custom
