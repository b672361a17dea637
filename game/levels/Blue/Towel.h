#pragma once
// MorviTransform::Blue::Towel: the towel of the Blue level's third step (a wipe step set up in the
// template). The alpha of _waterInTowel (the towel soaking up the water) follows the towel's mean
// rubbing progress; when the wet card is dried the character loops "idle2" and the towel is fully
// wet. The step itself completes through the template (the towel's OnScratchComplete).

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DragWithScratchableCustom.h"
#include "game/core/steps/CharacterPlays.h"

namespace MorviTransform::Blue {

class Towel : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(Towel, "MorviTransform.Blue.Towel")
public:
    const engine::SkeletonView* PlaysOn() const override { return _characterBlue.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override { plays.Animations({"idle2"}); }
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnProgress(float progress);
    void OnScratchComplete();

private:
    void SetAlpha(float alpha);

    engine::Ref<engine::Image> _waterInTowel;
    engine::Ref<engine::SkeletonView> _characterBlue;
    engine::Ref<DragWithScratchableCustom> _dragWithScratch;
};

}  // namespace MorviTransform::Blue
