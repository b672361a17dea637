#pragma once
// MorviTransform::Blue::WaterHair: the melt water on the Blue character's fur while the hair
// dryer works. The alpha of _waterHairImg follows the dryer's mean progress; OnDoneHairDryer
// (bound in the template to the dryer's completion) makes it fully opaque, shows _scratchWater
// (the wet card the towel dries next) and hides this object, so the card takes the water's place.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DragWithScratchableCustom.h"

namespace MorviTransform::Blue {

class WaterHair : public engine::Component {
    ENGINE_COMPONENT(WaterHair, "MorviTransform.Blue.WaterHair")
public:
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnProgress(float progress);
    void OnDoneHairDryer();

private:
    void SetAlpha(float alpha);

    engine::Ref<engine::Node> _scratchWater;
    engine::Ref<engine::Image> _waterHairImg;
    engine::Ref<DragWithScratchableCustom> _scratchableCustom;
};

}  // namespace MorviTransform::Blue
