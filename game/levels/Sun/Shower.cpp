/*
 * Runs a shower head that waters a bubble area while it is held. Picking it up and dropping it
 * switch the water, sound and skeleton animation through SetActive, whose _isOn flag gates Update.
 * While on, Update refreshes the progress bar, reports watering on overlap and pins the tool to
 * its resting height. Appear opens the bar's screen and Disappear hides it.
 */
#include "game/levels/Sun/Shower.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/drag/ItemHelper.h"
#include "game/shell/ui/UIManager.h"

namespace MorviTransform::Sun {

ENGINE_REGISTER_COMPONENT(Shower)

using SpineHelper::SpineHelper;

namespace {
bool HeightsDiffer(float a, float b) {
    // The tolerance grows with the heights: near 500 it is about 0.0005, so 500.0001 counts as
    // equal and 500.01 does not. The tiny floor matters when both are 0, where 0 >= 0 would
    // otherwise report a difference.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8.0f);
    return std::fabs(a - b) >= tolerance;
}
}  // namespace

void Shower::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_skeletonGraphic", _skeletonGraphic);
    v.Field("_waterFx", _waterFx);
    v.Field("_water", _water);
    v.Field("_bubble", _bubble);
    v.Field("_soundController", _soundController);
    v.Field("_tutorialHand", _tutorialHand);
}

void Shower::Appear() {
    DraggableTool::Appear();
    UIManager* ui = UIManager::Instance();
    // A missing manager or screen leaves the bar null; the error is logged and the shower still
    // works without a bar.
    _progressBar = ui ? ui->ShowScreen<UIScreenProgress>() : nullptr;
    if (!_progressBar) engine::Log::Error("Shower: screen UIScreenProgress is not registered");
}

void Shower::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    // Read after the slide-in has ended, since Update holds the tool at this height while the
    // water runs.
    _defaultPosY = Transform().position().y;
    if (_tutorialHand) _tutorialHand->Show();
}

void Shower::Disappear() {
    if (_progressBar) _progressBar->OnHide();
    // Stops the looping sound and the water even if the tool goes away while still held.
    SetActive(false);
    DraggableTool::Disappear();
}

void Shower::OnPickedUp() {
    DraggableTool::OnPickedUp();
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "Step_8", true);
    SetActive(true);
    if (_tutorialHand) _tutorialHand->Hide();
}

void Shower::OnDropped() {
    DraggableTool::OnDropped();
    SetActive(false);
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "Step_4_idle_no_mud", true);
}

// Switches flag, sound and water together, so Update does not water while the effects are off.
// Each link is optional.
void Shower::SetActive(bool on) {
    _isOn = on;
    if (on) {
        if (_soundController) _soundController->Play("Watering", true);
        if (_waterFx) _waterFx->GetNode().SetActive(true);
        if (_water) _water->GetNode().SetActive(true);
        if (_waterFx) _waterFx->Play();
        return;
    }
    if (_soundController) _soundController->Stop();
    if (_water) _water->GetNode().SetActive(false);
    if (_waterFx) _waterFx->GetNode().SetActive(false);
}

void Shower::Update() {
    if (!_isOn) return;
    // Written before OnWatering, so progress gained in this frame reaches the bar on the next one.
    if (_progressBar && _bubble) _progressBar->UpdateProgress(_bubble->Progress() * kBarPerProgress);
    if (_bubble && _water && ItemHelper::IsOverlapping(_water.Get(), _bubble->rectTransform(), true))
        _bubble->OnWatering();
    // Keeps the drag horizontal: a change of height is undone while x and z stay. This runs after
    // the overlap test, which therefore sees the position before the correction.
    engine::Vector3 position = Transform().position();
    if (HeightsDiffer(position.y, _defaultPosY)) {
        position.y = _defaultPosY;
        Transform().SetPosition(position);
    }
}

void Shower::DeclarePlays(SkeletonPlays& plays) const {
    // These must match the names played in OnPickedUp and OnDropped.
    plays.Animations({"Step_8", "Step_4_idle_no_mud"});
}
}  // namespace MorviTransform::Sun
