/*
 * Covers the drawing card before the pen is used, then closes the step once the drawing is wiped
 * out. Awake and Play both start FillCardLater, and _isFilled makes sure that just one fill takes
 * effect. The tie hint runs apart from this, through methods the template calls.
 */
#include "game/levels/Black/Step5Pen.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/UiTweens.h"

namespace MorviTransform::Black {

ENGINE_REGISTER_COMPONENT(Step5Pen)

Step5Pen::Step5Pen() {
    _completeDelay = kCompleteDelay;
}

void Step5Pen::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_scratchCardManager", _scratchCardManager);
    v.Field("_dragWithScratchableCustom", _dragWithScratchableCustom);
    v.Field("_groupStep5", _groupStep5);
    v.Field("_eyeLeft", _eyeLeft);
    v.Field("_eyeRight", _eyeRight);
    v.Field("_tutorialTie", _tutorialTie);
    v.Method("ShowTutorialTie", &Step5Pen::ShowTutorialTie);
    v.Method("StopTutorialTie", &Step5Pen::StopTutorialTie);
    v.Method("OnScratchComplete", &Step5Pen::OnScratchComplete);
}

void Step5Pen::Awake() {
    engine::StartTask(this, FillCardLater());
}

engine::Task Step5Pen::FillCardLater() {
    co_await engine::Frames(this, 2);
    FillCard();
}

bool Step5Pen::FillCard() {
    // A second fill would cover what the player has already drawn, so a filled card returns true
    // untouched; a missing manager returns false.
    if (_isFilled || !_scratchCardManager) return _isFilled;
    engine::ScratchSurface* card = _scratchCardManager->Card();
    if (!card) return false;
    card->FillInstantly();
    // The progress is recomputed after the fill so that it measures the covered card, not its
    // earlier state.
    if (engine::ScratchProgress* progress = _scratchCardManager->Progress()) progress->Recompute();
    _isFilled = true;
    return true;
}

void Step5Pen::OnDisable() {
    // The hint's pulse loops without end, so nothing but a kill stops it.
    _tweenFade.Kill();
    WipeStep::OnDisable();
}

void Step5Pen::ZoomInCharacter() {
    ZoomInBy(kZoomInScale, {0, kZoomInRise});
}

void Step5Pen::Play() {
    if (_groupStep5) _groupStep5->SetActive(true);
    if (_eyeLeft) _eyeLeft->SetActive(true);
    if (_eyeRight) _eyeRight->SetActive(true);
    // Retries when the fill from Awake found no card; the wait of two frames gives the group just
    // shown time to wake it.
    if (!_isFilled) engine::StartTask(this, FillCardLater());
}

void Step5Pen::OnWiped() {
    if (_eyeLeft) _eyeLeft->SetActive(false);
    if (_eyeRight) _eyeRight->SetActive(false);
    CompleteStep();
}

void Step5Pen::ShowTutorialTie() {
    if (!_tutorialTie) return;
    _tweenFade.Kill();
    _tutorialTie->GetNode().SetActive(true);
    // Each leg lasts 0.5 s, so a full pulse takes 1 s.
    _tweenFade = engine::Tween::Fade(_tutorialTie.Get(), 1, kTieFade)
                     .SetLoops(-1, engine::LoopType::Yoyo)
                     .SetEase(engine::Ease::InOutSine);
}

void Step5Pen::StopTutorialTie() {
    _tweenFade.Kill();
    if (_tutorialTie) _tutorialTie->GetNode().SetActive(false);
}

}  // namespace MorviTransform::Black
