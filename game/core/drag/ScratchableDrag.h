#pragma once
// ScratchableDrag: what DragWithScratchable and DragWithScratchableCustom share. The tool works on
// scratch cards (their managers); the summed progress is the sum of the cards' erased shares and
// the mean that sum over the card count. While the tool moves, a change of the summed progress
// outside a sound window opens a 0.6 s window (the rubbing sound plays) and reports the mean
// through OnProccessing; a change inside a window is reported at the first drag after it closes.
// Every frame the window counts down; when it runs out the sound stops although the tool may
// still be held. Finishing (once) destroys a DragToSetAnimation on the same object, disables the
// drag item, leaves its callbacks and raises OnScratchComplete.
//
// A card is done by its manager's mode: erase at or above the erase threshold, restore at or
// below the restore threshold.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "game/core/drag/DragItemCallbacks.h"
#include "game/shell/audio/MorviSound.h"

class ScratchableDrag : public engine::Component {
    ENGINE_COMPONENT(ScratchableDrag, "ScratchableDrag")
public:
    static constexpr float kSoundWindow = 0.6f;

    engine::Event<float> OnProccessing;
    engine::EventList<> OnScratchComplete;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    float SummedProgress() const;
    float MeanProgress() const;
    bool IsEveryCardDone(float eraseDone, float restoreDone) const;
    bool IsSoundWindowOpen() const { return _isSoundPlaying; }
    bool IsFinished() const { return _isFinished; }

protected:
    virtual void OnPickup() = 0;
    virtual void OnDragging(engine::Vector3 position) = 0;
    virtual void OnDrop() = 0;

    void SetCardsInput(bool on);
    // Opens a sound window and reports the mean when the summed progress moved and no window is
    // open; remembers the summed progress. Returns whether it reported.
    bool ReportProgress();
    void CloseSoundWindow();
    void Finish();

    std::vector<engine::Ref<engine::ScratchManager>> scratchCardManagers;
    engine::Ref<MorviSound> _sound;
    MorviTransform::BaseItem::DragItemCallbacks* _draggable = nullptr;
    engine::Ref<engine::Component> _draggableComponent;
    bool _isSoundPlaying = false;
    float _lastProgress = 0;
    float _timeout = 0;

private:
    void Subscribe();
    void Unsubscribe();
    void HandlePickup() { OnPickup(); }
    void HandleDrop() { OnDrop(); }
    void HandleDragging(engine::Vector3 p) { OnDragging(p); }

    bool _isSubscribed = false;
    bool _isFinished = false;
};
