/*
 * Sweeps candles first and a magic circle second, with _currentMode deciding what the broom acts
 * on. The end of the appearance selects the candles, which FixedUpdate clears under the head;
 * after ChangeToClearMagicCircleMode, pick-up and drop switch the circle's scratching on and off
 * instead. The broom loop is set once in Appear and afterwards only run or held still.
 */
#include "game/levels/Tree/Broom.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/drag/ItemHelper.h"

namespace MorviTransform::TreeLevel {

ENGINE_REGISTER_COMPONENT(Broom)

static_assert(sizeof(Broom::Mode) == 1);

using SpineHelper::SpineHelper;

void Broom::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_skeletonGraphic", _skeletonGraphic);
    v.RequiredField("_head", _head);
    v.Field("_candles", _candles);
    v.Field("_magicCircle", _magicCircle);
    v.Field("_tutorialClearCandle", _tutorialClearCandle);
}

void Broom::SetTimeScale(float scale) {
    if (!_skeletonGraphic) return;
    engine::TrackEntry current = _skeletonGraphic->AnimationState().GetCurrent(0);
    if (current) current->SetTimeScale(scale);
}

void Broom::Appear() {
    // The broom's skeleton view takes its data when it wakes: show the object before animating it.
    GetNode().SetActive(true);
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "broom", true);
    // A time scale of 0 holds the loop on its pose until OnPickedUp sets it to 1.
    if (entry) entry->SetTimeScale(0);
    DraggableTool::Appear();
}

void Broom::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    if (_tutorialClearCandle) _tutorialClearCandle->Show();
    _currentMode = Mode::ClearCandles;
}

void Broom::ChangeToClearMagicCircleMode() {
    _currentMode = Mode::ClearMagicCircle;
    // BackToDefaultPosition switches the drag controller off, so the second mode has to switch it
    // on again.
    if (_dragDropController) _dragDropController->SetActive(true);
}

void Broom::BackToDefaultPosition() {
    SetTimeScale(0);
    if (_dragDropController) {
        _dragDropController->SetActive(false);
        _dragDropController->BackToDefaultPosition();
    }
}

void Broom::Disappear() {
    // Cleared before the base takes the broom away, so FixedUpdate clears no candles on its way
    // out.
    _currentMode = Mode::None;
    DraggableTool::Disappear();
}

void Broom::OnPickedUp() {
    SetTimeScale(1);
    if (_tutorialClearCandle) _tutorialClearCandle->Hide();
    if (_currentMode == Mode::ClearMagicCircle && _magicCircle) _magicCircle->SetActiveScratch(true);
}

void Broom::OnDropped() {
    SpineHelper::Pause(_skeletonGraphic.Get());
    if (_currentMode == Mode::ClearMagicCircle && _magicCircle) _magicCircle->SetActiveScratch(false);
}

void Broom::FixedUpdate() {
    if (_currentMode != Mode::ClearCandles || !_head) return;
    for (auto& candle : _candles) {
        if (!candle || !candle->RectTransform()) continue;
        // Clear is called on each fixed step while the overlap lasts, so it has to tolerate
        // repeated calls. One pass can clear several candles.
        if (ItemHelper::IsOverlapping(_head.Get(), candle->RectTransform(), true)) candle->Clear();
    }
}

void Broom::DeclarePlays(SkeletonPlays& plays) const {
    plays.Animations({"broom"});
}
}  // namespace MorviTransform::TreeLevel
