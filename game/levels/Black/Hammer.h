#pragma once
// MorviTransform::Black::Hammer: the hammer of the Black level's third step: two targets with the
// in-level offer between them.
//
//   first pick          "tray" once, then "idle15" looped (the tray of tools comes in)
//   held on target 1    once ever: the hit starts (running flag, the item returns, the hammer
//                       hides), the target hides, "hammer" once -> "idle9" looped, the offer shows
//   held on the ad      while no hit runs: the same start, the target hides, "hammer2" once ->
//   target              "idle10" looped, the step completes
//   offer accepted      hand 1 hidden, "tray2" once -> "idle16" looped, IsClickAds = true; the
//                       ad target shows (it starts hidden, so it cannot be hit before the
//                       offer even when the hammer passes over it first); the hammer shows and slides from
//                       local x 500 back to its place in 0.2 s (OutSine), then hand 2 shows; the running flag
//                       clears, the item drags again
//   offer refused       IsClickAds = false; the step completes; "idle14" looped
//   (or closed at once)
// Both hit animations: "sound" plays _hammerSound, "sound2" _hammerSound2, each with 100 ms of
// vibration. Any drag movement hides both hands; hand 1 shows when the hammer first starts.
// Until the offer is accepted the running flag stays set from the first hit, so the ad target
// cannot be hit.
//
// IsClickAds is class-wide and outlives the level; every play writes it before steps 4 and 5 and
// the companion read it.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "game/core/companion/MorviStepAds.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/shell/audio/MorviSound.h"

class Step3Hammer;

namespace MorviTransform::Black {

class Hammer : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(Hammer, "MorviTransform.Black.Hammer")
public:
    const engine::SkeletonView* PlaysOn() const override { return _characterBlack.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override {
        plays
            .Animations(
                {"tray", "idle15", "hammer", "hammer2", "idle9", "idle10", "tray2", "idle16", "idle14"})
            .Events({"sound", "sound2"});
    }
    static constexpr float kSlideFrom = 500;
    static constexpr float kSlideDuration = 0.2f;
    static constexpr int kVibration = 100;

    static bool IsClickAds;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void OnClickAds();
    void OnClickCloseAds();

    bool IsPlayAnimation() const { return _isPlayAnimation; }

private:
    void OnClickItem();
    void OnDragging(engine::Vector2 position);
    void StartHit(engine::RectTransform* target, const char* animation, void (Hammer::*then)());
    void OnHammerDone();
    void OnHammer2Done();
    void OnHitEvent(const std::string& name);

    engine::Ref<engine::SkeletonView> _characterBlack;
    engine::Ref<MorviStepAds> _morviStepAds;
    engine::Ref<Step3Hammer> _morviStep;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _initPosition;
    engine::Ref<engine::RectTransform> _interactableRect1;
    engine::Ref<engine::RectTransform> _interactableRectAds;
    engine::Ref<MorviSound> _hammerSound;
    engine::Ref<MorviSound> _hammerSound2;
    engine::Ref<DragTutorialHand> _handTutorial1;
    engine::Ref<DragTutorialHand> _handTutorial2;
    bool _isPlayAnimation = false;
    bool _isInteractable1 = false;
    bool _isClickItem = false;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _draggable;
};

}  // namespace MorviTransform::Black
