/*
 * Runs two passes of the same routine, one per tape: the kit moves in, a tape reaches its target,
 * a frozen bandage pose waits for a swipe, and the swipe plays the bandage animation in full. Play
 * subscribes to all the inputs at once and starts the first pass; the ad offer between the passes
 * either ends the step or starts the second one. OnTapeReached serves both passes through its Side
 * argument, while the swipe handlers stay separate because they end differently. IsWatchedAds
 * outlives the step's own flow and is read by Step5Controller.
 */
#include "game/levels/Jaye/Step4Controller.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/drag/ItemHelper.h"
#include "game/shell/audio/VibrationManager.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/ui/UIManager.h"

namespace MorviTransform::Jaye {

ENGINE_REGISTER_COMPONENT(Step4Controller)

using SpineHelper::SpineHelper;

void Step4Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_soundController", _soundController);
    v.Field("_firstAid", _firstAid);
    v.Field("_firstAidOn", _firstAidOn);
    v.Field("_firstAidOff", _firstAidOff);
    v.Field("_buttonFirstAid", _buttonFirstAid);
    v.Field("_tutorial", _tutorial);
    v.Field("_leftTape", _leftTape);
    v.Field("_rightTape", _rightTape);
    v.Field("_leftTapSwipeDownTutorial", _leftTapSwipeDownTutorial);
    v.Field("_rightTapSwipeDownTutorial", _rightTapSwipeDownTutorial);
    v.Field("_leftTapeSwipeDetector", _leftTapeSwipeDetector);
    v.Field("_rightTapeSwipeDetector", _rightTapeSwipeDetector);
    v.Method("OnFirstAidClick", &Step4Controller::OnFirstAidClick);
}

void Step4Controller::OnDisable() {
    StepController::OnDisable();
    // These two events are reached through the class and not through a screen this step holds, so
    // the subscriptions must be taken back by hand.
    UIScreenAdsTool::OnAcceptWatchAds.Remove(this, &Step4Controller::OnAcceptWatchAds);
    UIScreenAdsTool::OnRefuseWatchAds.Remove(this, &Step4Controller::OnRefuseWatchAds);
    if (_leftTape) _leftTape->TargetReached.Remove(this, &Step4Controller::OnLeftTapeReached);
    if (_rightTape) _rightTape->TargetReached.Remove(this, &Step4Controller::OnRightTapeReached);
    if (_leftTapeSwipeDetector) _leftTapeSwipeDetector->OnSwipe.Remove(this, &Step4Controller::OnLeftSwipe);
    if (_rightTapeSwipeDetector)
        _rightTapeSwipeDetector->OnSwipe.Remove(this, &Step4Controller::OnRightSwipe);
    if (_buttonFirstAid) _buttonFirstAid->onClick.RemoveListener(this, &Step4Controller::OnFirstAidClick);
}

void Step4Controller::ZoomInCharacter() {
    StepController::ZoomInCharacter();
    // Added to the base zoom, which runs first; only X is tweened here.
    if (_skeletonGraphic) engine::Tween::AnchorPosX(_skeletonGraphic->Transform(), kSkeletonX, kZoomDuration);
}

void Step4Controller::Play() {
    UIScreenAdsTool::OnAcceptWatchAds.Add(this, &Step4Controller::OnAcceptWatchAds);
    UIScreenAdsTool::OnRefuseWatchAds.Add(this, &Step4Controller::OnRefuseWatchAds);
    if (_leftTape) _leftTape->TargetReached.Add(this, &Step4Controller::OnLeftTapeReached);
    if (_rightTape) _rightTape->TargetReached.Add(this, &Step4Controller::OnRightTapeReached);
    if (_leftTapeSwipeDetector) _leftTapeSwipeDetector->OnSwipe.Add(this, &Step4Controller::OnLeftSwipe);
    if (_rightTapeSwipeDetector) _rightTapeSwipeDetector->OnSwipe.Add(this, &Step4Controller::OnRightSwipe);
    if (_buttonFirstAid) _buttonFirstAid->onClick.AddListener(this, &Step4Controller::OnFirstAidClick);
    MoveKitIn(false);
}

// Serves both passes. With openWhenIn false (from Play) the kit arrives closed and waits for a
// tap; with true (from OnAcceptWatchAds) it opens by itself and the right tape appears, since the
// button's listener is gone after the first tap.
void Step4Controller::MoveKitIn(bool openWhenIn) {
    if (!_firstAid) return;
    _firstAid->GetNode().SetActive(true);
    // The callback runs when the move ends, so it holds its own reference and tests it before
    // touching the step.
    engine::Ref<Step4Controller> self = this;
    ItemHelper::PlayMoveInAnimation(_firstAid.Get(), MoveDirection::Left, kKitOffset, kKitMoveDuration,
                                    [self, openWhenIn] {
                                        if (!self) return;
                                        if (!openWhenIn) {
                                            if (self->_tutorial) self->_tutorial->SetActive(true);
                                            return;
                                        }
                                        self->SetKitOpen(true);
                                        if (self->_rightTape) self->_rightTape->Appear();
                                    });
}

void Step4Controller::SetKitOpen(bool open) {
    // The two images are switched as a pair, so one shows exactly when the other is hidden.
    if (_firstAidOn) _firstAidOn->GetNode().SetActive(open);
    if (_firstAidOff) _firstAidOff->GetNode().SetActive(!open);
}

void Step4Controller::OnFirstAidClick() {
    // The kit hands out the left tape once; later taps are not listened to.
    if (_buttonFirstAid) _buttonFirstAid->onClick.RemoveListener(this, &Step4Controller::OnFirstAidClick);
    SetKitOpen(true);
    if (_leftTape) _leftTape->Appear();
}

void Step4Controller::OnLeftTapeReached() {
    OnTapeReached(Side::Left);
}
void Step4Controller::OnRightTapeReached() {
    OnTapeReached(Side::Right);
}

// Shared reaction to a tape on its target. Three things start together: the skeleton's slide to 0,
// the kit's exit and the frozen bandage pose. Only the swipe area and its hand wait, for the slide
// to end.
void Step4Controller::OnTapeReached(Side side) {
    if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(100);
    if (_soundController) _soundController->Play("Hit");
    if (_skeletonGraphic) {
        engine::Ref<Step4Controller> self = this;
        engine::Tween::AnchorPosX(_skeletonGraphic->Transform(), 0, kZoomDuration).OnComplete([self, side] {
            if (!self) return;
            // The side is captured by value, so the callback still picks the right pair after this
            // method has returned.
            SwipeDetector* detector =
                (side == Side::Left ? self->_leftTapeSwipeDetector : self->_rightTapeSwipeDetector).Get();
            DragTutorialHand* hand =
                (side == Side::Left ? self->_leftTapSwipeDownTutorial : self->_rightTapSwipeDownTutorial)
                    .Get();
            if (detector) detector->GetNode().SetActive(true);
            if (hand) hand->Show();
        });
    }
    SetKitOpen(false);
    if (_firstAid) {
        // This callback needs the kit alone, so it holds a reference to that and not to the step.
        engine::Ref<engine::RectTransform> kit = _firstAid;
        ItemHelper::PlayMoveOutAnimation(_firstAid.Get(), MoveDirection::Right, kKitOffset, kKitMoveDuration,
                                         [kit] {
                                             if (!kit) return;
                                             kit->GetNode().SetActive(false);
                                             // Takes the exit offset back once the kit is hidden,
                                             // so the jump is not seen and the next MoveKitIn
                                             // starts from the usual place: a kit that ended at X
                                             // 620 goes to 120.
                                             engine::Vector2 p = kit->anchoredPosition();
                                             kit->SetAnchoredPosition({p.x - kKitOffset, p.y});
                                         });
    }
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle", true);
    if (_skeletonGraphic) {
        // Track 1 is applied over the "idle" loop on track 0, so the character keeps moving under
        // the held bandage.
        engine::TrackEntry held = _skeletonGraphic->AnimationState().SetAnimation(
            1, side == Side::Left ? "bandage" : "bandage2", false);
        if (held) {
            // A time scale of 0 keeps the entry from advancing past its first frame, and a mix of
            // 0 shows that pose without a blend.
            held->SetTimeScale(0);
            held->SetMixDuration(0);
        }
    }
}

void Step4Controller::OnLeftSwipe(MoveDirection direction) {
    // One drag can raise several swipes, so the flag lets just the first Up through; other
    // directions leave it unset.
    if (direction != MoveDirection::Up || _leftSwiped) return;
    _leftSwiped = true;
    if (_soundController) _soundController->Play("Bandage");
    if (_leftTapeSwipeDetector) _leftTapeSwipeDetector->GetNode().SetActive(false);
    if (_leftTapSwipeDownTutorial) _leftTapSwipeDownTutorial->Hide();
    // The held pose must go before the real animation starts on track 0, or track 1 would keep
    // covering it.
    if (_skeletonGraphic) _skeletonGraphic->AnimationState().ClearTrack(1);
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "bandage", false);
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnComplete(
        entry,
        [this] {
            // The idle loop is set before the offer, so the character stays animated behind the ad
            // screen.
            SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle8", true);
            if (_offerShown) return;
            // Set before the screen is requested, so a failed request is not repeated.
            _offerShown = true;
            UIScreenAdsTool* ads = UIManager::Instance()->ShowScreen<UIScreenAdsTool>();
            if (!ads) {
                engine::Log::Error("UIManager: screen UIScreenAdsTool is not registered");
                return;
            }
            // The offer shows the closed kit's picture, or a default sprite name when that image
            // is not set.
            ads->LoadSprite(_firstAidOff ? _firstAidOff->sprite() : engine::SpriteName{});
        },
        this);
}

void Step4Controller::OnRightSwipe(MoveDirection direction) {
    // Mirror of OnLeftSwipe with the opposite direction: the right tape accepts Down.
    if (direction != MoveDirection::Down || _rightSwiped) return;
    _rightSwiped = true;
    if (_soundController) _soundController->Play("Bandage");
    if (_rightTapeSwipeDetector) _rightTapeSwipeDetector->GetNode().SetActive(false);
    if (_rightTapSwipeDownTutorial) _rightTapSwipeDownTutorial->Hide();
    if (_skeletonGraphic) _skeletonGraphic->AnimationState().ClearTrack(1);
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "bandage2", false);
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnComplete(
        entry,
        [this] {
            SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle9", true);
            // No offer follows this tape; the step completes as soon as "bandage2" has played.
            CompleteStep();
        },
        this);
}

void Step4Controller::HideAds() {
    UIManager::Instance()->HideScreen<UIScreenAdsTool>();
}

// The screen is hidden before the step completes, so it does not stay up over what follows.
void Step4Controller::OnRefuseWatchAds() {
    HideAds();
    CompleteStep();
}

void Step4Controller::OnAcceptWatchAds() {
    // Step5Controller reads this flag through its _step4 reference to choose between its two sets
    // of animations.
    IsWatchedAds = true;
    HideAds();
    // The left tape moved the skeleton to 0; this returns it to the X that ZoomInCharacter gave
    // it, so the second pass starts like the first.
    if (_skeletonGraphic) engine::Tween::AnchorPosX(_skeletonGraphic->Transform(), kSkeletonX, kZoomDuration);
    MoveKitIn(true);
}

void Step4Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    plays.Animations({"idle", "bandage", "bandage2", "idle8", "idle9"});
}

}  // namespace MorviTransform::Jaye
