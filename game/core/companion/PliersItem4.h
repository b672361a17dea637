#pragma once
// PliersItem4: the povidone pliers of the cotton-and-tray step. Its two scratch cards are in
// restore mode: rubbing paints the povidone back onto the wound. When it starts, its drag item's
// return point becomes where it stands. Picked up, both cards (the cards only) take input and the
// pliers draw on top; dropped, input goes off and they go back to sibling index 1.
// Each progress report p of a card: "Kapok" unless silenced; below kCardDone the card is done:
// its reporter off (clearing reports at once, and the card must count once), cleared at once, a
// card counted. The top card's completion silences "Kapok" for both cards; the bottom card's does
// not. With both cards done the tray slides to _posMoveTray in 1.0 s; once it has arrived, the
// pliers over the tray (each physics step, once): OnColliderTray, "ColliderCotton", and 1.0 s
// later "MoveTray". Its listeners go when it is disabled.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/task/Task.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/shell/audio/SoundController.h"

class PliersItem4 : public engine::Component {
    ENGINE_COMPONENT(PliersItem4, "PliersItem4")
public:
    static constexpr float kCardDone = 0.05f;
    static constexpr float kTrayMove = 1.0f;
    static constexpr float kTraySoundDelay = 1.0f;

    engine::EventList<> OnColliderTray;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override;

    int CountPovidine() const { return _countPovidine; }
    bool IsColliderTray() const { return _iscolliderTray; }
    bool IsPlaySound() const { return _isPlaySound; }

private:
    void Subscribe();
    void OnPickup();
    void OnDrop();
    void OnScratchTop(float progress);
    void OnScratchBottom(float progress);
    // Returns whether the report finished the card.
    bool OnProgress(engine::ScratchManager* card, float progress);
    void CheckCountPovidine();
    void SetCardsInput(bool on);
    engine::Task TraySound();

    engine::Ref<MorviTransform::SoundController> _soundController;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _plizers3;
    engine::Ref<engine::ScratchManager> _scratchPovidineTop;
    engine::Ref<engine::ScratchManager> _scratchPovidineBottom;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _tray;
    engine::Ref<engine::RectTransform> _posMoveTray;
    engine::Ref<engine::RectTransform> _posStartTray;
    bool _isPlaySound = false;
    int _countPovidine = 0;
    bool _iscolliderTray = false;
    bool _started = false;
    bool _subscribed = false;
};
