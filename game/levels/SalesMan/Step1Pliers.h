#pragma once
// MorviTransform::Sales::Step1Pliers: the SalesMan level's first step (two pliers, one after the
// other). Play shows its group; when the object starts it hears both pliers' OnInteract.
//   pliers 1  "plier_1" once, then "idle2" loops and the second pliers show
//   pliers 2  "plier_2" once, then "idle3" loops, the group hides and the step completes
// Both pulls: "sound" plays _soundKey1, "sound2" _soundKey2, each with 50 ms of vibration. Each
// pliers acts once.

#include <string>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "game/core/companion/MorviStepCustom.h"
#include "game/core/drag/InteractableCustom.h"
#include "game/core/hands/DragTutorialHandCustom.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Sales {

class Step1Pliers : public MorviStepCustom {
    ENGINE_COMPONENT(Step1Pliers, "MorviTransform.Sales.Step1Pliers")
public:
    static constexpr int kVibration = 50;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Start() override;

    void OnInteracPliers1();
    void OnInteracPliers2();

private:
    void OnSoundEvent(const std::string& name);

    engine::Ref<engine::SkeletonView> _characterSalesMan;
    engine::Ref<InteractableCustom> _pliers1;
    engine::Ref<InteractableCustom> _pliers2;
    engine::Ref<DragTutorialHandCustom> _tutorial2;  // shown by the template's hint, not read here
    engine::Ref<MorviSound> _soundKey1;
    engine::Ref<MorviSound> _soundKey2;
    bool _isPliers1Done = false;
    bool _isPliers2Done = false;
};

}  // namespace MorviTransform::Sales
