#pragma once
// StepSystem::custom::ScratchCardHelper: sits on a scratch card's object. With
// _setToRestoreModeWhenStart it turns the card into a drawing card two frames after the object
// starts (surface in restore mode, filled at once, progress recomputed; the input switches are
// not touched). SetToEraseMode makes a fresh erase card that nobody can scratch until input is
// switched on again. No code calls it; its operations may be bound to editor-wired events.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/task/Task.h"

namespace StepSystem::custom {

class ScratchCardHelper : public engine::Component {
    ENGINE_COMPONENT(ScratchCardHelper, "StepSystem.custom.ScratchCardHelper")
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    void SetToEraseMode();

private:
    engine::Task SetToRestoreModeLater();

    bool _setToRestoreModeWhenStart = false;
    engine::Ref<engine::ScratchManager> _scratchCardManager;
};

}  // namespace StepSystem::custom
