#pragma once
// SheepMagnifyingGlassStep: the shape of the Sheep's three eye steps. Each drag event stores
// whether the glass's hit point lies inside the eye's hit box; every frame while it does, the
// eye's progress grows by 120 x the frame time (it stays when the glass leaves: 0.83 s of holding
// in all), the magnified eye scales with it and the zoom sound replays at the clip's pace. At 100
// the step finishes: the left eye hides the glass; the right eyes switch the monster's skin to
// "big_eye" and hide the glass when finishing. The base Progress is not written.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/drag/UIDragAndDrop.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"
#include "game/core/monster/ToolSoundNextPlay.h"

class SheepMagnifyingGlassStep : public GrellTransformStepController {
public:
    static constexpr float kGrowRate = 120;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Begin() override;
    void Finish() override;

    void OnPickupGlass();
    void OnDraggingGlass(engine::Vector2 position);
    void OnDropGlass();

    float CurrentProgress() const { return _currentProgress; }
    void SetCurrentProgress(float value);

protected:
    explicit SheepMagnifyingGlassStep(bool rightEye) : _rightEye(rightEye) {}

private:
    void PlayTutorial();
    void StopTutorial();

    bool _rightEye;
    bool _done = false;
    LoopingHand _hand;
    ToolSoundNextPlay _zoomSound{AudioType::Sheep_Zoom};

    engine::Ref<UIDragAndDrop> _magnifyingGlassMovable;
    engine::Ref<engine::Image> _eyeImage;
    engine::Ref<engine::RectTransform> _eyeHitbox;
    engine::Ref<engine::RectTransform> _glassHitpoint;
    engine::Ref<engine::RectTransform> _handTutorial;
    float _currentProgress = 0;
    bool _isMagGlassOnEye = false;
    engine::Vector2 _tutorialStartedPosition{0, 0};
    float _zoomSoundLength = 0;
};
