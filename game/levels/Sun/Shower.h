#pragma once
// MorviTransform::Sun::Shower: the shower of the Sun level's fourth step, the only tool with the
// progress bar. Appear slides it in and shows the bar (UIScreenProgress, kept in _progressBar);
// Disappear hides the bar and turns the water off before sliding out. Held, the character loops
// "Step_8" and the water runs (looped "Watering", water particles and hit area shown); dropped,
// the water stops and the character loops "Step_4_idle_no_mud".
//
// Every frame while the water runs: the bar shows the bubble's progress x 20 (5 fills it), the
// bubble is watered while the water's area overlaps it, and the shower is put back at the height
// it rested at (_defaultPosY), so while running it moves only sideways.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/PathTutorialHand.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/levels/Sun/SoapBubble.h"
#include "game/shell/audio/SoundController.h"
#include "game/shell/screens/UIScreenProgress.h"

namespace MorviTransform::Sun {

class Shower : public DraggableTool, public CharacterPlays {
    ENGINE_COMPONENT(Shower, "MorviTransform.Sun.Shower")
public:
    const engine::SkeletonView* PlaysOn() const override { return _skeletonGraphic.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override;
    static constexpr float kBarPerProgress = 20.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Appear() override;
    void OnAppearComplete() override;
    void Disappear() override;
    void OnPickedUp() override;
    void OnDropped() override;
    void Update() override;

    bool IsOn() const { return _isOn; }
    float DefaultPosY() const { return _defaultPosY; }

private:
    void SetActive(bool on);

    engine::Ref<engine::SkeletonView> _skeletonGraphic;
    engine::Ref<engine::UIParticleSystem> _waterFx;
    engine::Ref<engine::RectTransform> _water;
    engine::Ref<SoapBubble> _bubble;
    engine::Ref<SoundController> _soundController;
    engine::Ref<PathTutorialHand> _tutorialHand;
    engine::Ref<UIScreenProgress> _progressBar;
    bool _isOn = false;
    float _defaultPosY = 0;
};

}  // namespace MorviTransform::Sun
