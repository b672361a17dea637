/*
 * Drives a chain of callbacks from the first burn to the level's end. StartStep hooks the torch's
 * drag events, Play brings the torch in and listens to the offer and the maze, and OnDrag works on
 * the front of _thornScratchInforList until OnGroupBurned removes it. What is left in the list
 * decides the path: a remaining group leads to the offer, an empty list to AfterLastBurn. A
 * refusal and the last burn both end in PerformDoneBurn, and the solved maze starts
 * PerformFinalAnimation, which completes the step.
 */
#include "game/levels/Navi/BlowtorchStepController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/UiTweens.h"
#include "game/core/anim/SpineHelper.h"
#include "game/shell/audio/AudioManager.h"

namespace MorviTransform::Navi::BlowtorchStep {

ENGINE_REGISTER_COMPONENT(BlowtorchStepController)

void BlowtorchStepController::DeclarePlays(SkeletonPlays& plays) const {
    DragInterfaceStep::DeclarePlays(plays);
    plays.Animations({"step5_1", "idle7", "step5", "crane", "final"});
}

void BlowtorchStepController::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_clawSound", _clawSound);
    v.Field("_blowTorchSound", _blowTorchSound);
    v.Field("_naviSound", _naviSound);
    v.Field("_blowtorch", _blowtorch);
    v.Field("_thornScratchInforList", _thornScratchInforList);
    v.Field("_doneValue", _doneValue, 0.95f);
    v.Field("_maze", _maze);
    v.Field("_adsSprite", _adsSprite);
    v.Field("_goTutorialList", _goTutorialList);
    v.Field("charCanvasGroup", charCanvasGroup);
}

void BlowtorchStepController::CheckFields(std::vector<std::pair<std::string, std::string>>& problems) const {
    // The offer is answered once, between the first and the second group: with more groups the
    // step would wait for a second answer, with fewer it would never show the offer's content.
    if (_thornScratchInforList.size() != kGroups)
        problems.emplace_back("_thornScratchInforList", "must hold exactly 2 thorn groups, holds " +
                                                            std::to_string(_thornScratchInforList.size()));
}

void BlowtorchStepController::StartStep() {
    DragInterfaceStep::StartStep();
    SubcribeWeldingEvent();
}

void BlowtorchStepController::SubcribeWeldingEvent() {
    // Needed again in OnAcceptWatchAds, because OnGroupBurned removes the torch's callbacks.
    if (_blowtorch)
        _blowtorch->SetCallbackWithAction([this] { OnBegin(); }, [this] { OnDrag(); }, [this] { OnEnd(); });
}

void BlowtorchStepController::Play() {
    _adsScreen = _offer.Prepare(_adsSprite);
    EnterTool(_blowtorch.Get(), [this] {
        SetupHand();
        SetTutorials(true);
    });
    _offer.Listen(
        this, [this] { OnAcceptWatchAds(); }, [this] { OnRefuseWatchAds(); });
    if (_maze && !_solvedHandler) _solvedHandler = _maze->Solved.Add([this] { OnMazeSolved(); }, this);
}

void BlowtorchStepController::SetTutorials(bool shown) {
    for (const auto& hint : _goTutorialList)
        if (hint) hint->SetActive(shown);
}

void BlowtorchStepController::SetRest() {
    SetCharacter("step5_1", false);
    QueueCharacter("idle7", true);
}

void BlowtorchStepController::OnBegin() {
    if (_thornScratchInforList.empty()) return;
    _thornScratchInforList.front().SetInputEnable(true);
    HideHand();
    if (_blowtorch) _blowtorch->UseBlowTorch();
    PlaySound(_blowTorchSound);
}

void BlowtorchStepController::OnDrag() {
    HideHand();
    if (_thornScratchInforList.empty()) return;
    // With the default 0.95, a progress of exactly 0.95 goes on burning and 0.96 ends the group.
    if (_thornScratchInforList.front().GetProgress() > _doneValue) {
        OnGroupBurned();
        // The torch has been taken away: the next group is not tested in the frame the first
        // one ends (its flame would start "step5" under the offer).
        return;
    }
    engine::RectTransform* flame = _blowtorch ? _blowtorch->RectDetect() : nullptr;
    if (Hits(flame, _thornScratchInforList.front().RectDetect.Get())) {
        SetTutorials(false);
        // The flag lets the animation change only when the flame enters or leaves; without it
        // "step5" would restart on every drag update over the thorns.
        if (!_isBurning) {
            _isBurning = true;
            SetCharacter("step5", true);
        }
    } else if (_isBurning) {
        _isBurning = false;
        SetRest();
    }
}

void BlowtorchStepController::OnGroupBurned() {
    // Stopped here because the callbacks are removed below, so OnEnd will not run for this hold to
    // do it.
    StopSound(_blowTorchSound);
    _thornScratchInforList.front().SetActive(false);
    // Erasing the front moves the next group into its place, so OnBegin and OnDrag need no index.
    // Of two groups one is left and the torch goes right; of one, none is left and it goes left.
    _thornScratchInforList.erase(_thornScratchInforList.begin());
    if (_blowtorch) {
        _blowtorch->SetActiveDrag(false);
        _blowtorch->RemoveAllEvent();
    }
    SetRest();
    if (!_blowtorch) return;
    engine::Ref<Blowtorch> torch = _blowtorch;
    if (!_thornScratchInforList.empty()) {
        _blowtorch->ReleaseBlowTorch();
        LeaveTool(_blowtorch.Get(), MoveDirection::Right, kLeaveOffset, [this, torch] {
            if (!torch) return;
            // Hidden before it is put back, so the move home is not seen; OnAcceptWatchAds shows
            // it again for the slide in.
            torch->GetNode().SetActive(false);
            torch->ResetPosition(0.0f, nullptr);
            _adsScreen = _offer.Prepare(_adsSprite);
            _offer.Show();
            SetRest();
        });
    } else {
        LeaveTool(_blowtorch.Get(), MoveDirection::Left, kLeaveOffset, [this, torch] {
            // Hidden once it has left: the finish screen shows the whole level.
            if (torch) torch->GetNode().SetActive(false);
            engine::StartTask(this, AfterLastBurn());
        });
    }
}

engine::Task BlowtorchStepController::AfterLastBurn() {
    SetRest();
    co_await Wait(kBeforeMaze);
    PerformDoneBurn();
}

void BlowtorchStepController::OnEnd() {
    StopSound(_blowTorchSound);
    if (_blowtorch) _blowtorch->ReleaseBlowTorch();
    if (_thornScratchInforList.empty()) return;
    _thornScratchInforList.front().SetInputEnable(false);
    SetRest();
    if (_blowtorch) _blowtorch->ResetPosition(true, nullptr);
}

void BlowtorchStepController::OnAcceptWatchAds() {
    if (!_blowtorch) return;
    _blowtorch->GetNode().SetActive(true);
    engine::Ref<Blowtorch> torch = _blowtorch;
    // Dragging and the callbacks come back only when the slide has ended, so the torch cannot be
    // grabbed on its way in.
    SlideIn(&_blowtorch->Transform(), [this, torch] {
        if (!torch) return;
        torch->SetActiveDrag(true);
        SubcribeWeldingEvent();
    });
}

void BlowtorchStepController::OnRefuseWatchAds() {
    PerformDoneBurn();
}

void BlowtorchStepController::PerformDoneBurn() {
    if (charCanvasGroup) engine::Tween::Fade(charCanvasGroup.Get(), 0, kFadeTime);
    if (_maze) _maze->Show();
}

void BlowtorchStepController::OnMazeSolved() {
    // Removed first so that the ending starts once; zeroing the token lets Play subscribe again.
    if (_maze && _solvedHandler) _maze->Solved.Remove(_solvedHandler);
    _solvedHandler = 0;
    engine::StartTask(this, PerformFinalAnimation());
}

engine::Task BlowtorchStepController::PerformFinalAnimation() {
    // The fade starts at 0.5 s and takes 0.3 s, so the character is fully visible at 0.8 s, just
    // as the crane starts. Counting on, the vibration comes at 2.4 s and "final" at 3.733 s.
    if (charCanvasGroup) engine::Tween::Fade(charCanvasGroup.Get(), 1, kFadeTime).SetDelay(kFadeBackDelay);
    co_await Wait(kBeforeCrane);
    PlaySound(_clawSound);
    engine::TrackEntry crane = SetCharacter("crane", false);
    SpineHelper::SpineHelper::OnComplete(
        crane,
        [] {
            if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
        },
        this);
    co_await Wait(kBeforeVibration);
    Vibrate(kFinalVibration);
    co_await Wait(kBeforeFinal);
    engine::TrackEntry final = SetCharacter("final", true);
    PlaySound(_naviSound);
    // "final" loops, so the step waits for one length of it by time, or not at all when there is
    // no track entry.
    co_await Wait(final ? final->AnimationEnd() : 0.0f);
    // After an accepted offer the list is empty by now and this does nothing; after a refusal it
    // hides the group that was never burned.
    for (const ThornScratchInfor& group : _thornScratchInforList) group.SetActive(false);
    CompleteStep();
}

void BlowtorchStepController::OnDisable() {
    DragInterfaceStep::OnDisable();
    StopSound(_blowTorchSound);
}

void BlowtorchStepController::OnDestroy() {
    // The offer's handlers capture this step, so they are dropped before the base class tears
    // down.
    _offer.Leave();
    DragInterfaceStep::OnDestroy();
}

}  // namespace MorviTransform::Navi::BlowtorchStep
