#pragma once
// Step4Main: the PC level's main-part step. The tap zooms the container to 0.8 and raises the
// character by 100 (0.4 s). Play shows the step's props and slides the main part in from 500 to
// the right of its place (0.5 s, linear); when it arrives the tutorial hand shows and the part
// can be dragged. OnInteractable (wired in the template to the part's hit): 50 ms of vibration,
// the tray slides 2000 to the right (1 s, linear), hides, and the step completes; it acts once.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/core/steps/StepController.h"

class Step4Main : public MorviTransform::StepController {
    ENGINE_COMPONENT(Step4Main, "Step4Main")
public:
    static constexpr float kZoomInScale = 0.8f;
    static constexpr float kZoomInRise = 100;
    static constexpr float kSlideInOffset = 500;
    static constexpr float kSlideInDuration = 0.5f;
    static constexpr float kTrayOffset = 2000;
    static constexpr float kTrayDuration = 1;
    static constexpr int kVibration = 50;

    void Fields(engine::FieldVisitor& v) override;
    void ZoomInCharacter() override;
    void Play() override;
    void OnInteractable();

private:
    engine::Ref<engine::Node> _groupStep4;
    engine::Ref<engine::RectTransform> _rectTransformMainItem;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _uiDragAndDropMainItem;
    engine::Ref<engine::RectTransform> _trayRectTransform;
    engine::Ref<DragTutorialHand> _tutorialHand;
    bool _isInteracted = false;
};
