#pragma once
// StepPovidine: the povidone step of the cotton-and-tray shape. Play shows the step's props and
// listens (once) to the bottle's pour and to the povidone pliers' tray. Once the bottle has
// poured on the cotton, the pliers may be dragged; the player rubs the povidone on both wounds
// (PliersItem4) and carries the cotton onto the tray. Then the cotton shows in the tray, the tray
// slides back to _posStartTray in 1.5 s (InBack); on arrival the pliers shrink to 0 in 0.36 s
// (then the props hide), the eyes ease back and the step completes.
// _soundController and _posMoveTray are wired for the template but not used by the step itself.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "game/core/companion/PliersItem4.h"
#include "game/core/companion/Povidine.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/core/eyes/MonsterEyeControllerCustom.h"
#include "game/core/steps/StepController.h"
#include "game/shell/audio/SoundController.h"

class StepPovidine : public MorviTransform::StepController {
    ENGINE_COMPONENT(StepPovidine, "StepPovidine")
public:
    static constexpr float kTrayBack = 1.5f;
    static constexpr float kShrink = 0.36f;

    void Fields(engine::FieldVisitor& v) override;
    void Play() override;

    void OnDoneStepPovide();
    void OnColliderTray();

private:
    void OnTrayBack();

    engine::Ref<MorviTransform::Common::MonsterEyeControllerCustom> _monsterEyes;
    engine::Ref<engine::Node> _groupItem3;
    engine::Ref<Povidine> _povidine;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _pliersItem;
    engine::Ref<PliersItem4> _pliersItem4;
    engine::Ref<engine::RectTransform> _cottonInTray;
    engine::Ref<engine::RectTransform> _cottonInPlizers;
    engine::Ref<engine::RectTransform> _tray;
    engine::Ref<engine::RectTransform> _posStartTray;
    engine::Ref<MorviTransform::SoundController> _soundController;
    engine::Ref<engine::RectTransform> _posMoveTray;
    bool _listening = false;
    bool _trayBack = false;
};
