#pragma once
// MorviTransform::ScratchCardTool: the scratch card wrapper of the character levels. It sits on
// the card's object next to the three scratch components and turns the raw progress into game
// behaviour:
//  - erase mode (rubbing off): the card completes when the progress reaches _threshHoldToComplete
//    (default 0.95); its object is then hidden, taking the rest of the picture with it;
//  - restore mode (drawing in): the card is filled at start so the player draws the picture in;
//    it completes when the progress falls to 1 - threshold (0.05), and is then cleared at once so
//    the whole picture shows.
// While the progress moves in the working direction a scratch sound plays, never looped and never
// restarted while it still sounds, so it only sounds while the player keeps scratching.
// OnScratchComplete is raised exactly once. The holding tool switches input with
// SetActiveScratch, which does nothing once the card has completed.

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/task/Task.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform {

class ScratchCardTool : public engine::Component {
    ENGINE_COMPONENT(ScratchCardTool, "MorviTransform.ScratchCardTool")
public:
    engine::Event<> OnScratchComplete;

    void Fields(engine::FieldVisitor& v) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // The progress handler (the name is the game's own).
    virtual void OnScracth(float progress);

    void SetActiveScratch(bool isActive);

    float PreviousProgress() const { return _previousProgress; }
    engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    bool IsScratchCompleted() const { return _isScratchCompleted; }

private:
    engine::Task StartRoutine();
    void ApplyInput(bool isActive);
    void PlayScratchSound();
    void Complete();

    engine::Ref<SoundController> _soundController;
    bool _isPlaySound = true;
    std::string _scratchSoundName;
    float _threshHoldToComplete = 0.95f;
    bool _isRestoreMode = false;
    engine::Ref<engine::ScratchManager> _scratchCardManager;
    engine::Ref<engine::ScratchSurface> _scratchCard;
    engine::Ref<engine::ScratchProgress> _eraseProgress;
    engine::Ref<engine::RectTransform> _rectTransform;
    bool _isScratchCompleted = false;
    float _previousProgress = 0;
};

}  // namespace MorviTransform
