/*
 * Grows a magnified eye while the glass is held over it and finishes the step at full size. The
 * drag events just set or clear the "on eye" flag; Update turns that flag into progress, scale and
 * sound. SetCurrentProgress is the gate to the end: at 100 it applies the final look and calls
 * Finish, after which the handlers and Update do nothing.
 */
#include "game/levels/Sheep/SheepMagnifyingGlassStep.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/monster/MonsterStepHelpers.h"
#include "game/framework/ui/Helpers.h"

using H = MonsterStepHelpers;

void SheepMagnifyingGlassStep::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_magnifyingGlassMovable", _magnifyingGlassMovable);
    v.Field("_eyeImage", _eyeImage);
    v.Field("_eyeHitbox", _eyeHitbox);
    v.Field("_glassHitpoint", _glassHitpoint);
    v.Field("_handTutorial", _handTutorial);
}

void SheepMagnifyingGlassStep::OnEnable() {
    if (UIDragAndDrop* g = _magnifyingGlassMovable.Get()) {
        g->OnPickup.Add(this, &SheepMagnifyingGlassStep::OnPickupGlass);
        g->OnDragging.Add(this, &SheepMagnifyingGlassStep::OnDraggingGlass);
        g->OnDrop.Add(this, &SheepMagnifyingGlassStep::OnDropGlass);
    }
}

void SheepMagnifyingGlassStep::OnDisable() {
    if (UIDragAndDrop* g = _magnifyingGlassMovable.Get()) {
        g->OnPickup.Remove(this, &SheepMagnifyingGlassStep::OnPickupGlass);
        g->OnDragging.Remove(this, &SheepMagnifyingGlassStep::OnDraggingGlass);
        g->OnDrop.Remove(this, &SheepMagnifyingGlassStep::OnDropGlass);
    }
}

void SheepMagnifyingGlassStep::Begin() {
    _zoomSoundLength = H::ClipLength(AudioType::Sheep_Zoom);
    UIDragAndDrop* glass = _magnifyingGlassMovable.Get();
    // Taken once, so the hand keeps starting from here even when the glass is later dropped
    // elsewhere.
    if (glass) _tutorialStartedPosition = H::WorldPos(&glass->Transform());
    if (engine::Image* eye = _eyeImage.Get()) {
        eye->GetNode().SetActive(true);
        // The eye is active but has no size, so it can grow out of nothing as progress rises.
        eye->Transform().SetLocalScale({0, 0, 0});
    }
    H::SetShown(glass, true);
    _hand.SetHand(_handTutorial.Get());
    PlayTutorial();
    GrellTransformStepController::Begin();
}

void SheepMagnifyingGlassStep::PlayTutorial() {
    engine::Image* eye = _eyeImage.Get();
    // Without an eye image both ends of the path are the same point, so the hand has nowhere to
    // travel.
    _hand.Show(_tutorialStartedPosition, eye ? H::WorldPos(&eye->Transform()) : _tutorialStartedPosition,
               2.0f, engine::Ease::OutQuad);
}

void SheepMagnifyingGlassStep::StopTutorial() {
    _hand.Hide();
}

void SheepMagnifyingGlassStep::OnPickupGlass() {
    if (!_done) StopTutorial();
}

void SheepMagnifyingGlassStep::OnDraggingGlass(engine::Vector2 /*position*/) {
    if (_done) return;
    // Storing the result lets Update go on growing the eye while the glass is held still and no
    // drag events arrive.
    _isMagGlassOnEye = Helpers::CheckIsPivotInside(_glassHitpoint.Get(), _eyeHitbox.Get());
}

void SheepMagnifyingGlassStep::OnDropGlass() {
    if (_done) return;
    // A drop stops the growth but leaves _currentProgress alone, so the next hold continues from
    // the same size.
    _isMagGlassOnEye = false;
    PlayTutorial();
}

void SheepMagnifyingGlassStep::Update() {
    if (!_isMagGlassOnEye || _done) return;
    // At 60 frames per second this adds 120 / 60 = 2 per frame, so 50 frames of holding reach 100.
    SetCurrentProgress(_currentProgress + kGrowRate * engine::Time::deltaTime());
    // The call above may have finished the step; without this second check the zoom sound could be
    // ticked once more after the end.
    if (_done) return;
    if (engine::Image* eye = _eyeImage.Get()) {
        float s = _currentProgress / 100;
        eye->Transform().SetLocalScale({s, s, 0});
    }
    _zoomSound.Tick(engine::Time::time());
}

void SheepMagnifyingGlassStep::SetCurrentProgress(float value) {
    _currentProgress = value;
    // Below 100 the value is just stored. An overshoot such as 101.5 is cut to 100 and the scale
    // set to exactly 1, because Update returns before writing the last scale.
    if (_currentProgress < 100) return;
    _isMagGlassOnEye = false;
    _currentProgress = 100;
    if (engine::Image* eye = _eyeImage.Get()) eye->Transform().SetLocalScale({1, 1, 0});
    if (_rightEye)
        SpineHelper::SpineHelper::SetSkin(MonsterSpine(), "big_eye");
    else
        H::SetShown(_magnifyingGlassMovable.Get(), false);
    Finish();
}

void SheepMagnifyingGlassStep::Finish() {
    // Set first, so a drop arriving during the rest of the ending cannot bring the tutorial hand
    // back.
    _done = true;
    StopTutorial();
    if (_rightEye) H::SetShown(_magnifyingGlassMovable.Get(), false);
    GrellTransformStepController::Finish();
}

void SheepMagnifyingGlassStep::DeclarePlays(SkeletonPlays& plays) const {
    GrellTransformStepController::DeclarePlays(plays);
    plays.Skins({"big_eye"});
}
