#pragma once
// MorviTransform::Jaye::Towel: the towel that rubs the blood and the tears off Jaye's face. When it
// has slid in, the two card hints show; the first pick-up hides them for good. Held, it switches
// both cards' input on; dropped, off. Every physics step the soiled-towel pictures take the cards'
// progress as their alphas, so the towel reddens and darkens as the face gets clean.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/scratch/ScratchCardTool.h"

namespace MorviTransform::Jaye {

class Towel : public DraggableTool {
    ENGINE_COMPONENT(Towel, "MorviTransform.Jaye.Towel")
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnAppearComplete() override;
    void OnPickedUp() override;
    void OnDropped() override;
    void FixedUpdate() override;

private:
    void SetCardsActive(bool isActive);

    engine::Ref<ScratchCardTool> _blood;
    engine::Ref<ScratchCardTool> _tears;
    engine::Ref<engine::Image> _bloodyTowel;
    engine::Ref<engine::Image> _tearsTowel;
    engine::Ref<engine::Node> _bloodTutorial;
    engine::Ref<engine::Node> _tearsTutorial;
};

}  // namespace MorviTransform::Jaye
