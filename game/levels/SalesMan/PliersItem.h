#pragma once
// MorviTransform::Sales::PliersItem: the SalesMan bandage, an ItemInterac. At a hit its scale
// goes to 0 and the character plays "bandage1" (first wound) or "bandage2", once, with the
// ItemInterac sound event. When "bandage1" ends the bandage is back at its starting local
// position, active, and scales to 1 over 0.5 s (OutBack), ready for the second wound. When
// "bandage2" ends OnCompleteStep runs and OnCompleteBandage is raised (the template binds the
// step's ending to it). A second hit while an animation of the bandage plays is ignored.

#include <functional>

#include "engine/base/Math.h"
#include "engine/core/EventList.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/levels/SalesMan/ItemInterac.h"

namespace MorviTransform::Sales {

class PliersItem : public ItemInterac, public CharacterPlays {
    ENGINE_COMPONENT(PliersItem, "MorviTransform.Sales.PliersItem")
public:
    const engine::SkeletonView* PlaysOn() const override { return _character.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override {
        plays.Animations({"bandage1", "bandage2"}).Events({"sound"});
    }
    static constexpr float kReturnScaleDuration = 0.5f;

    std::function<void()> OnCompleteStep;
    engine::EventList<> OnCompleteBandage;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnInteractable() override;
    // A bandage on its way onto a wound (its animation playing) takes no other wound: dragged on,
    // at scale 0, across the second wound it would hide that wound for good.
    bool CanInteract() const override { return !_isPlaying; }

    bool IsFirst() const { return _isFirst; }

private:
    void OnInterac();

    bool _isFirst = false;
    bool _isPlaying = false;
    engine::Vector3 _initPosition;
};

}  // namespace MorviTransform::Sales
