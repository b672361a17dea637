#pragma once
// MorviTransform::Sun::Pickaxe: the dragged pickaxe of the Sun level's first step. When it has slid
// in, the body area it must reach shows and the drag hand points at it. Every physics step, while
// the pickaxe and the body area are both active and overlap, HitCharBody is raised and both are
// hidden, so the pickaxe hits exactly once.

#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/DragTutorialHand.h"

namespace MorviTransform::Sun {

class Pickaxe : public DraggableTool {
    ENGINE_COMPONENT(Pickaxe, "MorviTransform.Sun.Pickaxe")
public:
    engine::Event<> HitCharBody;

    void Fields(engine::FieldVisitor& v) override;
    void OnAppearComplete() override;
    void OnPickedUp() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::RectTransform> _charBody;
    engine::Ref<DragTutorialHand> _tutorialHand;
};

}  // namespace MorviTransform::Sun
