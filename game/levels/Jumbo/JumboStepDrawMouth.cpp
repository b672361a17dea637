/*
 * Turns pencil drags into drawing on a scratch card used in reverse: FillCard wipes it completely,
 * and the dragging then brings the line back. The pencil's events switch the card's input, stop or
 * restart the hint and read the progress. The end is reached through OnDrawComplete, either from a
 * drag or from the method registered by name in Fields. Finish sets _done, after which the pencil
 * handlers ignore whatever still arrives.
 */
#include "game/levels/Jumbo/JumboStepDrawMouth.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(JumboStepDrawMouth)

using H = MonsterStepHelpers;

void JumboStepDrawMouth::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_pencil", _pencil);
    v.Field("_tutorialLine", _tutorialLine);
    v.Field("_lineSCM", _lineSCM);
    v.Field("_tutorialHand", _tutorialHand);
    v.Field("_tutorialEndPoint", _tutorialEndPoint);
    v.Field("_tutorialBeginPoint", _tutorialBeginPoint);
    v.Method("OnDrawComplete", &JumboStepDrawMouth::OnDrawComplete);
}

void JumboStepDrawMouth::OnEnable() {
    if (UIDragAndDrop* p = _pencil.Get()) {
        p->OnPickup.Add(this, &JumboStepDrawMouth::OnPickupPencil);
        p->OnDrop.Add(this, &JumboStepDrawMouth::OnDropPencil);
        p->OnDragging.Add(this, &JumboStepDrawMouth::OnDraggingPencil);
    }
}

void JumboStepDrawMouth::OnDisable() {
    if (UIDragAndDrop* p = _pencil.Get()) {
        p->OnPickup.Remove(this, &JumboStepDrawMouth::OnPickupPencil);
        p->OnDrop.Remove(this, &JumboStepDrawMouth::OnDropPencil);
        p->OnDragging.Remove(this, &JumboStepDrawMouth::OnDraggingPencil);
    }
}

void JumboStepDrawMouth::SetInput(bool on) {
    engine::ScratchManager* m = _lineSCM.Get();
    if (m && m->Card()) m->Card()->SetInputEnabled(on);
}

void JumboStepDrawMouth::Init(engine::SkeletonView* monsterSpine) {
    GrellTransformStepController::Init(monsterSpine);
    H::SetShown(_pencil.Get(), false);
    H::SetShown(_tutorialLine.Get(), false);
    SetInput(false);
    // Shown before the step begins so that the card is active while FillCard works on it; FillCard
    // hides it again.
    H::SetShown(_lineSCM.Get(), true);
    _hand.SetHand(_tutorialHand.Get());
    engine::StartTask(this, FillCard());
}

engine::Task JumboStepDrawMouth::FillCard() {
    // The fill comes two frames after the task starts, and one more frame passes before the card
    // is hidden.
    co_await engine::NextFrame(this);
    co_await engine::NextFrame(this);
    engine::ScratchManager* m = _lineSCM.Get();
    if (m && m->Card()) m->Card()->FillInstantly();
    co_await engine::NextFrame(this);
    // Begin may already have shown the card again.
    if (!IsSuccess) H::SetShown(_lineSCM.Get(), false);
}

void JumboStepDrawMouth::Begin() {
    H::SetShown(_pencil.Get(), true);
    H::SetShown(_tutorialLine.Get(), true);
    H::SetShown(_lineSCM.Get(), true);
    GrellTransformStepController::Begin();
    PlayTutorial();
}

void JumboStepDrawMouth::PlayTutorial() {
    _hand.Show(H::WorldPos(_tutorialBeginPoint.Get()), H::WorldPos(_tutorialEndPoint.Get()), 2.0f,
               engine::Ease::Linear);
}

void JumboStepDrawMouth::StopTutorial() {
    _hand.Hide();
}

void JumboStepDrawMouth::OnPickupPencil() {
    if (_done) return;
    StopTutorial();
    SetInput(true);
}

void JumboStepDrawMouth::OnDropPencil() {
    // A drop can arrive after the step has ended; without this check it would bring the hint hand
    // back.
    if (_done) return;
    SetInput(false);
    PlayTutorial();
}

void JumboStepDrawMouth::OnDraggingPencil(engine::Vector2 /*position*/) {
    if (_done) return;
    engine::ScratchManager* m = _lineSCM.Get();
    // Progress is the wiped share, so 1 - p is the drawn share: p = 0.25 gives 75, and p = 0.01
    // gives 99, which ends the step. Without a card p counts as 1, so the bar stays at 0 and
    // dragging can't finish the step.
    float p = m && m->Card() ? m->Card()->Progress() : 1.0f;
    SetProgress((1 - p) * 100);
    if (Progress() >= kDone) OnDrawComplete();
}

void JumboStepDrawMouth::OnDrawComplete() {
    // The bound method and a drag may both report the end; only the first gets through to Finish.
    if (_done) return;
    SetProgress(100);
    Finish();
}

void JumboStepDrawMouth::Finish() {
    // Set before the pencil is hidden, so a drop caused by the hiding would be ignored and could
    // not restart the hint.
    _done = true;
    StopTutorial();
    H::SetShown(_pencil.Get(), false);
    H::SetShown(_tutorialLine.Get(), false);
    SetInput(false);
    GrellTransformStepController::Finish();
}
