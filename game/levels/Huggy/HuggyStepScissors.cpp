/*
 * Drives three cuts through one state machine. Each Tutorial state shows a marker and waits for
 * the player; a drop that overlaps the marker moves to the matching Cut state, and Cut schedules
 * the next Tutorial state by itself. _currentStep decides what a drop means and _currentTarget
 * where it must land, so both have to change together, which ChangeState does. The last cut leads
 * to End, which finishes the step after a delay.
 */
#include "game/levels/Huggy/HuggyStepScissors.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/monster/MonsterStepHelpers.h"
#include "game/framework/ui/Helpers.h"

ENGINE_REGISTER_COMPONENT(HuggyStepScissors)

using H = MonsterStepHelpers;

void HuggyStepScissors::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_scissorsDnD", _scissorsDnD);
    v.Field("_scissorsAnim", _scissorsAnim);
    v.Field("_hair1", _hair1);
    v.Field("_hair2", _hair2);
    v.Field("_necklace", _necklace);
    v.Field("_target1", _target1);
    v.Field("_target2", _target2);
    v.Field("_target3", _target3);
    v.Field("_tutorialHand", _tutorialHand);
}

void HuggyStepScissors::OnEnable() {
    if (UIDragAndDrop* scissors = _scissorsDnD.Get()) {
        scissors->OnPickup.Add(this, &HuggyStepScissors::OnPickupScissorsDnD);
        scissors->OnDrop.Add(this, &HuggyStepScissors::OnDropScissorsDnD);
    }
    if (engine::RectTransform* anim = _scissorsAnim.Get())
        _scissorsAnimator = anim->GetNode().GetComponent<engine::Animator>();
}

void HuggyStepScissors::OnDisable() {
    if (UIDragAndDrop* scissors = _scissorsDnD.Get()) {
        scissors->OnPickup.Remove(this, &HuggyStepScissors::OnPickupScissorsDnD);
        scissors->OnDrop.Remove(this, &HuggyStepScissors::OnDropScissorsDnD);
    }
}

// Keeps the scissors hidden and undraggable until Begin. Their position is stored now because the
// hand starts from it in every stage, wherever the player drops the scissors later.
void HuggyStepScissors::Init(engine::SkeletonView* monsterSpine) {
    GrellTransformStepController::Init(monsterSpine);
    if (UIDragAndDrop* scissors = _scissorsDnD.Get()) {
        scissors->SetEnabled(false);
        scissors->GetNode().SetActive(false);
        _tutorialStartedPosition = H::WorldPos(&scissors->Transform());
    }
    _hand.SetHand(_tutorialHand.Get());
}

void HuggyStepScissors::Begin() {
    GrellTransformStepController::Begin();
    ChangeState(StepState::ScaleScissors);
}

void HuggyStepScissors::ChangeState(StepState state) {
    _currentStep = state;
    // Sets _currentTarget before PlayTutorial, which reads it for the hand's end point;
    // OnDropScissorsDnD tests against the same target.
    auto showTarget = [this](engine::Image* target) {
        H::SetShown(target, true);
        _currentTarget = target ? &target->Transform() : nullptr;
        PlayTutorial();
    };
    switch (state) {
        case StepState::ScaleScissors: {
            H::PlayOnceShot(AudioType::Sheep_Zoom);
            UIDragAndDrop* scissors = _scissorsDnD.Get();
            // Without scissors the machine stays in this state, since only the end of the scale
            // tween moves it on.
            if (!scissors) return;
            // Scaled to zero before the node is activated, so the scissors do not flash at full
            // size for a moment.
            scissors->Transform().SetLocalScale({0, 0, 0});
            scissors->GetNode().SetActive(true);
            // This tween is not bound to the step, so its callback goes through a Ref and gives up
            // if the step is gone.
            engine::Ref<HuggyStepScissors> self(this);
            engine::Tween::Scale(&scissors->Transform(), 1.0f, 0.5f).OnComplete([self] {
                HuggyStepScissors* s = self.Get();
                if (!s) return;
                // Dragging opens only at full size, just before the first marker appears.
                if (UIDragAndDrop* dnd = s->_scissorsDnD.Get()) dnd->SetEnabled(true);
                s->ChangeState(StepState::TutorialCutHair1);
            });
            break;
        }
        case StepState::TutorialCutHair1:
            showTarget(_target1.Get());
            break;
        case StepState::CutHair1:
            Cut(_target1.Get(), _hair1.Get(), 500, 0, 33, StepState::TutorialCutHair2);
            break;
        case StepState::TutorialCutHair2:
            // Cut hid the scissors, so each later tutorial stage has to show them again.
            H::SetShown(_scissorsDnD.Get(), true);
            showTarget(_target2.Get());
            break;
        case StepState::CutHair2:
            Cut(_target2.Get(), _hair2.Get(), 1000, 33, 66, StepState::TutorialCutNecklace);
            break;
        case StepState::TutorialCutNecklace:
            H::SetShown(_scissorsDnD.Get(), true);
            showTarget(_target3.Get());
            break;
        case StepState::CutNecklace:
            Cut(_target3.Get(), _necklace.Get(), 250, 66, 100, StepState::End);
            break;
        case StepState::End:
            H::Delay(this, kEndDelay, [this] { Finish(); });
            break;
    }
}

// Plays one cut and queues the next stage. The bar counts for 2 s, then the piece drops by fall
// and disappears over 1 s, which adds up to the 3 s of kNextStageDelay; changing one of these
// times means checking the others. The first lock uses fall 500, so a piece at y = 200 ends at
// -300.
void HuggyStepScissors::Cut(engine::Image* target, engine::RectTransform* piece, float fall, int from, int to,
                            StepState next) {
    StopTutorial();
    H::SetShown(target, false);
    // Hiding the scissors leaves only the animated pair on screen and keeps the player from
    // dragging during the cut.
    H::SetShown(_scissorsDnD.Get(), false);
    H::PlayOnceShot(AudioType::Huggy_Scissor);
    if (engine::RectTransform* anim = _scissorsAnim.Get()) {
        anim->GetNode().SetActive(true);
        // The marker is already hidden here, but its transform still gives the place of the cut.
        if (target) anim->SetPosition(H::WorldPos(&target->Transform()));
        if (engine::Animator* animator = _scissorsAnimator.Get()) {
            animator->SetEnabled(true);
            animator->Play("Cut");
        }
    }
    // Untagged, unlike the stage transitions; bound to the step, it still dies with the level.
    engine::Tween::DelayedCall(0.3f, [] { H::Vibrate(); }).SetLoops(3).SetTarget(this);
    // The piece is held by a Ref as well, because it is used up to 3 s later and may be gone by
    // then.
    engine::Ref<HuggyStepScissors> self(this);
    engine::Ref<engine::RectTransform> pieceRef(piece);
    engine::Tween::Int(from, to, 2.0f,
                       [self](int v) {
                           if (HuggyStepScissors* s = self.Get()) s->SetProgress(static_cast<float>(v));
                       })
        .SetTarget(this)
        .OnComplete([self, pieceRef, fall] {
            HuggyStepScissors* s = self.Get();
            if (!s) return;
            // The animated scissors are put away before the piece is checked, so a missing piece
            // still leaves the screen ready for the next stage.
            if (engine::Animator* animator = s->_scissorsAnimator.Get()) animator->SetEnabled(false);
            H::SetShown(s->_scissorsAnim.Get(), false);
            engine::RectTransform* p = pieceRef.Get();
            if (!p) return;
            engine::Tween::AnchorPosY(p, p->anchoredPosition().y - fall, 1.0f);
            engine::CanvasGroup* group = p->GetNode().GetComponent<engine::CanvasGroup>();
            auto hide = [pieceRef] {
                if (engine::RectTransform* q = pieceRef.Get()) q->GetNode().SetActive(false);
            };
            // A piece without a CanvasGroup cannot fade; it only falls and is hidden after the
            // same 1 s.
            if (group)
                engine::Tween::Fade(group, 0, 1.0f).OnComplete(hide);
            else
                H::Delay(s, 1.0f, hide);
        });
    // Runs on its own timer, so the next stage comes even when the piece or the animator is
    // missing.
    H::Delay(this, kNextStageDelay, [this, next] { ChangeState(next); });
}

void HuggyStepScissors::OnDropScissorsDnD() {
    UIDragAndDrop* scissors = _scissorsDnD.Get();
    // The rectangles are compared where the scissors were dropped; a miss leaves _currentStep
    // alone, so the player can try again.
    if (!scissors || !Helpers::CheckRectsOverlapping(&scissors->Transform(), _currentTarget.Get())) {
        PlayTutorial();
        return;
    }
    switch (_currentStep) {
        case StepState::TutorialCutHair1:
            ChangeState(StepState::CutHair1);
            break;
        case StepState::TutorialCutHair2:
            ChangeState(StepState::CutHair2);
            break;
        case StepState::TutorialCutNecklace:
            ChangeState(StepState::CutNecklace);
            break;
        // Outside the three tutorial states a drop changes nothing, so a cut cannot be started
        // twice.
        default:
            break;
    }
}

void HuggyStepScissors::OnPickupScissorsDnD() {
    StopTutorial();
}

void HuggyStepScissors::PlayTutorial() {
    _hand.Show(_tutorialStartedPosition, H::WorldPos(_currentTarget.Get()), 2.0f, engine::Ease::OutQuad);
}

void HuggyStepScissors::StopTutorial() {
    _hand.Hide();
}
