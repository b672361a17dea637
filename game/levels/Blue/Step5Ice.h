#pragma once
// Step5Ice: the Blue level's last step (a MorviStep): four ice cubes into the glass's free points.
//   start         OnInteracIce listens to every cube's OnInteract.
//   zoom-in       always (whatever hasZoomTransition): container 0.8, character 100 up, 0.4 s.
//   OnStartStep5  (the step's OnToolClick list) the points show; "look_ice2" when IsWatchAds else
//                 "look_ice1" once, then "idle7" / "idle6" loops and every cube shows.
//   a snap        counts; at the fourth (never before) the step completes 0.5 s later and
//                 _groundStep5 hides.
// IsWatchAds is this play's answer of the claw step's offer, written by the template
// (SetIsWatchAds from the offer's accept list); it starts false in every play.

#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "game/core/companion/MorviStep.h"
#include "game/levels/Blue/Interactable.h"

class Step5Ice : public MorviStep {
    ENGINE_COMPONENT(Step5Ice, "Step5Ice")
public:
    static constexpr float kZoomInScale = 0.8f;
    static constexpr float kZoomInRise = 100;
    static constexpr int kIceCount = 4;
    static constexpr float kCompleteDelay = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override {
        MorviStep::DeclarePlays(plays);
        plays.Animations({"look_ice1", "look_ice2", "idle6", "idle7"});
    }
    void Start() override;
    void ZoomInCharacter() override;

    void OnStartStep5();
    void SetIsWatchAds(bool value) { _isWatchAds = value; }
    bool IsWatchAds() const { return _isWatchAds; }
    int CountIce() const { return _countIce; }

private:
    engine::Task OnInteracIce();

    engine::Ref<engine::SkeletonView> _characterBlue;
    std::vector<engine::Ref<MorviTransform::Blue::Interactable>> _iceInteractable;
    std::vector<engine::Ref<engine::Node>> _listPosInteractable;
    engine::Ref<engine::Node> _groundStep5;
    int _countIce = 0;
    bool _isWatchAds = false;
    bool _isStarted = false;
};
