#pragma once
// PliersItem3: the cotton pliers of the cotton-and-tray step. Picked up, both scratch cards take
// input and the pliers draw on top (last sibling); dropped, input goes off and they go back to
// sibling index 1. Each physics step:
//   the first overlap with _cotton: "ColliderCotton", OnColliderCotton (the step shows the cotton
//     in the pliers), and both cards' progress reporters are enabled; a card already rubbed with
//     the empty pliers reports its progress then, as one report;
//   an overlap with _tray once the tray has arrived: "ColliderCotton" and OnColliserTray (once).
// Each progress report p of a card: the cotton tint (while not frozen, the cotton's alpha becomes
// 2 x p, at most 1); "Kapok"; above 0.95 the card is done: filled at once, its reporter disabled,
// a card counted and the tint applied at full alpha (unless frozen); else above 0.5 the tint
// freezes for both cards. With both cards done, the tray slides to _posMoveTray in 0.5 s.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/ui/Image.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/shell/audio/SoundController.h"

class PliersItem3 : public engine::Component {
    ENGINE_COMPONENT(PliersItem3, "PliersItem3")
public:
    static constexpr float kCardDone = 0.95f;
    static constexpr float kFreezeTint = 0.5f;
    static constexpr float kTrayMove = 0.5f;

    engine::EventList<> OnColliderCotton;
    engine::EventList<> OnColliserTray;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override;

    int CountScratch() const { return _countScratch; }
    bool IsCheckTray() const { return _isCheckTray; }

private:
    void OnPickup();
    void OnDrop();
    void OnScratching(float progress);
    void OnScratchBody(float progress);
    void OnProgress(engine::ScratchManager* card, float progress);
    void ApplyTint(float alpha);
    void OnCheckScratchBlood();
    void SetCardsInput(bool on);

    engine::Ref<MorviTransform::SoundController> _soundController;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _plizers3;
    engine::Ref<engine::ScratchManager> _scratchBloodHead;
    engine::Ref<engine::ScratchManager> _scratchBloodBody;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _tray;
    engine::Ref<engine::RectTransform> _posMoveTray;
    engine::Ref<engine::RectTransform> _posStartTray;
    engine::Ref<engine::RectTransform> _cotton;
    engine::Ref<engine::Image> _colorCottonInPlizers;
    bool _iscolliderCotton = false;
    bool _isCheckTray = false;
    bool _isFade = false;
    int _countScratch = 0;
    bool _subscribed = false;
};
