#pragma once
// MorviTransform::Mint::Extinguisher: the dragged fire extinguisher of the first step. Held, the
// bottle shows its spraying picture, the spray shows and "FireExtinguisher" loops; dropped, all
// three go back. Every physics step while it is active and enabled, a nozzle overlapping the
// fire's zone (both active) sprays the fire one step smaller, whether or not it is held.
// Disappear first runs the drop handling, because the fire can go out while the bottle is still
// held (dragging is switched off before the finger lifts, so no drop would come).

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/levels/Mint/Fire.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Mint {

class Extinguisher : public DraggableTool {
    ENGINE_COMPONENT(Extinguisher, "MorviTransform.Mint.Extinguisher")
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnAppearComplete() override;
    void Disappear() override;
    void OnPickedUp() override;
    void OnDropped() override;
    void FixedUpdate() override;

private:
    engine::Ref<SoundController> _soundController;
    engine::Ref<engine::SkeletonView> _skeletonGraphic;  // not used
    engine::Ref<engine::Node> _smokeFx;
    engine::Ref<engine::RectTransform> _hitPoint;
    engine::SpriteName _onSprite;
    engine::SpriteName _offSprite;
    engine::Ref<engine::Image> _bottleImage;
    engine::Ref<Fire> _fire;
    engine::Ref<DragTutorialHand> _tutorialHand;
};

}  // namespace MorviTransform::Mint
