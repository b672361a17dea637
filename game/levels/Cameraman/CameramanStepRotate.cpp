/*
 * Turns an object by frame time while a button is held and finishes at a fixed angle. The press
 * and release handlers only switch _isHoldingButton and the feedback around it; Update does the
 * turning through OnHoldingButton. The angle lives in the toilet's own transform, so a release
 * keeps it and the next press goes on from there. _done shuts both handlers once the turn is
 * complete.
 */
#include "game/levels/Cameraman/CameramanStepRotate.h"

#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(CameramanStepRotate)

using H = MonsterStepHelpers;

void CameramanStepRotate::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_rotateButton", _rotateButton);
    v.Field("_rotateButtonImage", _rotateButtonImage);
    v.Field("_tutorialText", _tutorialText);
    v.Field("_toilet", _toilet);
    v.Field("_tutorialHand", _tutorialHand);
}

void CameramanStepRotate::OnEnable() {
    if (UIHold* button = _rotateButton.Get()) {
        button->PointerDown.Add(this, &CameramanStepRotate::OnStartHoldButton);
        button->PointerUp.Add(this, &CameramanStepRotate::OnStopHoldButton);
    }
}

void CameramanStepRotate::OnDisable() {
    if (UIHold* button = _rotateButton.Get()) {
        button->PointerDown.Remove(this, &CameramanStepRotate::OnStartHoldButton);
        button->PointerUp.Remove(this, &CameramanStepRotate::OnStopHoldButton);
    }
}

void CameramanStepRotate::Init(engine::SkeletonView* monsterSpine) {
    GrellTransformStepController::Init(monsterSpine);
    _rotateSoundLenght = H::ClipLength(AudioType::Sheep_Zoom);
    _hand.SetHand(_tutorialHand.Get());
}

void CameramanStepRotate::Begin() {
    GrellTransformStepController::Begin();
    H::SetShown(_toilet.Get(), true);
    H::SetShown(_rotateButton.Get(), true);
    PlayTutorial();
}

void CameramanStepRotate::PlayTutorial() {
    H::SetShown(_tutorialText.Get(), true);
    UIHold* button = _rotateButton.Get();
    if (!button) return;
    engine::Vector2 to = H::WorldPos(&button->Transform());
    _hand.Show({to.x + 50, to.y - 50}, to, 0.8f, engine::Ease::OutQuad);
}

void CameramanStepRotate::StopTutorial() {
    _hand.Hide();
    H::SetShown(_tutorialText.Get(), false);
}

void CameramanStepRotate::OnStartHoldButton() {
    if (_done) return;
    H::PlaySound(AudioType::Sheep_Zoom);
    if (UIHold* button = _rotateButton.Get()) button->Transform().SetLocalScale({0.7f, 0.7f, 0.7f});
    StopTutorial();
    _isHoldingButton = true;
}

void CameramanStepRotate::OnStopHoldButton() {
    // After completion a release must not bring the tutorial back, which PlayTutorial below would
    // do.
    if (_done) return;
    H::StopSound();
    if (UIHold* button = _rotateButton.Get()) button->Transform().SetLocalScale({1, 1, 1});
    PlayTutorial();
    _isHoldingButton = false;
}

void CameramanStepRotate::Update() {
    if (_isHoldingButton) OnHoldingButton();
}

void CameramanStepRotate::OnHoldingButton() {
    float dt = engine::Time::deltaTime();
    // Ticked only from held frames, which is why the sound's count stops on a release and goes on
    // with the next press.
    _rotateSound.Tick(dt);
    if (engine::Image* image = _rotateButtonImage.Get()) {
        engine::RectTransform& rt = image->Transform();
        // Scaled by the frame time, so the speed is the same at any frame rate: a 0.02 s frame
        // turns the image by 3.6 degrees.
        rt.SetLocalRotationZ(rt.rawEulerAngles().z + kImageSpeed * dt);
    }
    engine::RectTransform* toilet = _toilet.Get();
    if (!toilet) return;
    // The raw angle, so a turn that passes 180 in one frame is seen however long the frame.
    float a = toilet->rawEulerAngles().z + kToiletSpeed * dt;
    toilet->SetLocalRotationZ(a);
    // Dividing by 1.8 maps 0 to 180 degrees onto 0 to 100, so 90 degrees reads 50.
    SetProgress(a / 1.8f);
    // A frame may step over the target: 178 degrees plus 0.05 s at 60 per second gives 181. The
    // angle and the bar are then set to their exact end values.
    if (a >= 180) {
        toilet->SetLocalEulerAngles({0, 0, 180});
        SetProgress(100);
        OnRotateToiletComplete();
    }
}

void CameramanStepRotate::OnRotateToiletComplete() {
    // Set before the button is hidden, so a release that arrives from here on is ignored.
    _done = true;
    H::SetShown(_rotateButton.Get(), false);
    // Without this Update would go on turning the toilet and call Finish again on the next frame.
    _isHoldingButton = false;
    StopTutorial();
    Finish();
}
