#pragma once
// MorviTransform::Jaye::Step4Controller: the first-aid kit, the tapes and the ad offer.
//
//   kit slides in from the right -> hint at the kit -> kit tapped: kit opens, left tape shown
//   -> left tape on the face: "Hit", skeleton X to 0, kit closes and slides out, "bandage" held at
//      its first frame on track 1 -> after the X tween the left swipe area and its hand show
//   -> swipe Up on it: "Bandage", "bandage" played on track 0, then loop "idle8" and the offer
//   -> refused: CompleteStep | accepted: IsWatchedAds, skeleton X to -200, kit slides in again and
//      opens, right tape shown -> on the face: as the left one, "bandage2" held
//   -> swipe Down: "Bandage", "bandage2", then loop "idle9" and CompleteStep.
//
// Only the accepted direction counts on each tape; other swipes leave it waiting. The kit button
// acts once: the first tap stops listening, so a second tap can neither bring a tape back nor
// lead to a second offer.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Jaye/SwipeDetector.h"
#include "game/levels/Jaye/Tape.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Jaye {

class Step4Controller : public StepController {
    ENGINE_COMPONENT(Step4Controller, "MorviTransform.Jaye.Step4Controller")
public:
    static constexpr float kSkeletonX = -200;
    static constexpr float kKitOffset = 500;
    static constexpr float kKitMoveDuration = 0.5f;

    bool IsWatchedAds = false;

    void Fields(engine::FieldVisitor& v) override;
    void OnDisable() override;
    void ZoomInCharacter() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    void OnFirstAidClick();

private:
    enum class Side { Left, Right };

    void MoveKitIn(bool openWhenIn);
    void SetKitOpen(bool open);
    void OnLeftTapeReached();
    void OnRightTapeReached();
    void OnTapeReached(Side side);
    void OnLeftSwipe(MoveDirection direction);
    void OnRightSwipe(MoveDirection direction);
    void OnAcceptWatchAds();
    void OnRefuseWatchAds();
    void HideAds();

    engine::Ref<SoundController> _soundController;
    engine::Ref<engine::RectTransform> _firstAid;
    engine::Ref<engine::Image> _firstAidOn;
    engine::Ref<engine::Image> _firstAidOff;
    engine::Ref<engine::Button> _buttonFirstAid;
    engine::Ref<engine::Node> _tutorial;
    engine::Ref<Tape> _leftTape;
    engine::Ref<Tape> _rightTape;
    engine::Ref<DragTutorialHand> _leftTapSwipeDownTutorial;
    engine::Ref<DragTutorialHand> _rightTapSwipeDownTutorial;
    engine::Ref<SwipeDetector> _leftTapeSwipeDetector;
    engine::Ref<SwipeDetector> _rightTapeSwipeDetector;
    bool _leftSwiped = false;
    bool _rightSwiped = false;
    bool _offerShown = false;
};

}  // namespace MorviTransform::Jaye
