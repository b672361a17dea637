/*
 * Fades the unfiled teeth away while a file is dragged over them. Pick-up starts the effect and
 * arms the sound, each drag event over the teeth lowers their alpha and derives the progress from
 * it, and a drop undoes the pick-up and brings the hint back. The falling chips are left to
 * NabnabDropTeethHelper, which is started from the drag and stopped on drop or finish. Init must
 * come before dragging, as it caches the teeth's transform and the sound's length.
 */
#include "game/levels/Nabnab/NabnabStepFileTeeth.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "game/core/monster/MonsterStepHelpers.h"
#include "game/framework/ui/Helpers.h"

ENGINE_REGISTER_COMPONENT(NabnabStepFileTeeth)

using H = MonsterStepHelpers;

void NabnabStepFileTeeth::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_teethNormal", _teethNormal);
    v.Field("_file", _file);
    v.Field("_fileFx", _fileFx);
    v.Field("_dropTeethHelper", _dropTeethHelper);
    v.Field("_tutorialHand", _tutorialHand);
    v.Field("_tutorialStartPoint", _tutorialStartPoint);
    v.Field("_tutorialEndPoint", _tutorialEndPoint);
}

void NabnabStepFileTeeth::OnEnable() {
    if (UIDragAndDrop* file = _file.Get()) {
        file->OnPickup.Add(this, &NabnabStepFileTeeth::OnPickupFile);
        file->OnDragging.Add(this, &NabnabStepFileTeeth::OnDraggingFile);
        file->OnDrop.Add(this, &NabnabStepFileTeeth::OnDropFile);
    }
}

// Mirrors OnEnable handler for handler, so that enabling the step again does not subscribe twice.
void NabnabStepFileTeeth::OnDisable() {
    if (UIDragAndDrop* file = _file.Get()) {
        file->OnPickup.Remove(this, &NabnabStepFileTeeth::OnPickupFile);
        file->OnDragging.Remove(this, &NabnabStepFileTeeth::OnDraggingFile);
        file->OnDrop.Remove(this, &NabnabStepFileTeeth::OnDropFile);
    }
}

void NabnabStepFileTeeth::Init(engine::SkeletonView* monsterSpine) {
    GrellTransformStepController::Init(monsterSpine);
    if (engine::CanvasGroup* teeth = _teethNormal.Get()) _teethNormalRectTransform = &teeth->Transform();
    H::SetShown(_file.Get(), false);
    H::SetShown(_teethNormal.Get(), true);
    _fileSoundTime = H::ClipLength(AudioType::Nabnab_FileTeeth);
    H::SetShown(_tutorialStartPoint.Get(), false);
    H::SetShown(_fileFx.Get(), false);
    _hand.SetHand(_tutorialHand.Get());
}

void NabnabStepFileTeeth::Begin() {
    GrellTransformStepController::Begin();
    PlayTutorial();
    H::SetShown(_file.Get(), true);
}

void NabnabStepFileTeeth::PlayTutorial() {
    _hand.Show(H::WorldPos(_tutorialStartPoint.Get()), H::WorldPos(_tutorialEndPoint.Get()), 1.0f,
               engine::Ease::Linear, engine::LoopType::Yoyo);
    H::SetShown(_tutorialStartPoint.Get(), true);
}

void NabnabStepFileTeeth::StopTutorial() {
    _hand.Hide();
    H::SetShown(_tutorialStartPoint.Get(), false);
}

void NabnabStepFileTeeth::StopFx() {
    if (engine::UIParticleSystem* fx = _fileFx.Get()) {
        fx->Stop();
        fx->GetNode().SetActive(false);
    }
}

void NabnabStepFileTeeth::OnPickupFile() {
    if (_done) return;
    StopTutorial();
    // Starting at the full length makes the first drag over the teeth pass the sound's test at
    // once.
    _fileSoundTimer = _fileSoundTime;
    // StopFx switches the effect's node off, so it has to be shown again before it is played.
    H::SetShown(_fileFx.Get(), true);
    H::PlayFx(_fileFx.Get());
}

void NabnabStepFileTeeth::OnDraggingFile(engine::Vector2 /*position*/) {
    if (_done) return;
    UIDragAndDrop* file = _file.Get();
    // Off the teeth the event is ignored: alpha and the sound timer hold their values and go on
    // from there when the file returns.
    if (!file || !Helpers::CheckIsPivotInside(&file->Transform(), _teethNormalRectTransform.Get())) return;
    if (NabnabDropTeethHelper* chips = _dropTeethHelper.Get()) chips->StartDropRandom();
    float dt = engine::Time::deltaTime();
    float alpha = 0;
    if (engine::CanvasGroup* teeth = _teethNormal.Get()) {
        // At 60 frames a second one event takes off 0.5 / 60, about 0.0083, so full teeth need
        // about 120 such events, or 2 s of filing. The clamp to 0 also makes the progress land on
        // exactly 100, which the finish test needs.
        alpha = std::max(teeth->alpha() - kFileRate * dt, 0.0f);
        teeth->SetAlpha(alpha);
    }
    _fileSoundTimer += dt;
    // The timer gathers only time spent filing, so the clip repeats after its own length of
    // contact and not of wall time.
    if (_fileSoundTimer >= _fileSoundTime) {
        _fileSoundTimer = 0;
        H::PlayOnceShot(AudioType::Nabnab_FileTeeth);
        H::Vibrate();
    }
    SetProgress(100 * (1 - alpha));
    if (Progress() >= 100) Finish();
}

void NabnabStepFileTeeth::OnDropFile() {
    // After Finish a late drop must not show the tutorial again.
    if (_done) return;
    PlayTutorial();
    StopFx();
    if (NabnabDropTeethHelper* chips = _dropTeethHelper.Get()) chips->StopDrop();
}

void NabnabStepFileTeeth::Finish() {
    // Finish is reached from inside a drag, with the file still held, and OnDropFile will then
    // return early. The effect and the chips are therefore stopped here as well.
    _done = true;
    GrellTransformStepController::Finish();
    StopTutorial();
    H::SetShown(_teethNormal.Get(), false);
    H::SetShown(_file.Get(), false);
    StopFx();
    if (NabnabDropTeethHelper* chips = _dropTeethHelper.Get()) chips->StopDrop();
}
