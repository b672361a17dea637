/*
 * Shows hidden bubbles as the sponge passes over them and reports when none is left. The tutorial
 * hand is driven around the base tool's own handling. The scan keeps no count: it reads progress
 * from the active state of the bubble nodes.
 */
#include "game/levels/Sun/Sponge.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/drag/ItemHelper.h"

namespace MorviTransform::Sun {

ENGINE_REGISTER_COMPONENT(Sponge)

void Sponge::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_soundController", _soundController);
    v.Field("_hitBox", _hitBox);
    v.Field("_bubbles", _bubbles);
    v.Field("_tutorialHand", _tutorialHand);
}

void Sponge::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    if (_tutorialHand) _tutorialHand->Show();
}

void Sponge::OnPickedUp() {
    if (_tutorialHand) _tutorialHand->Hide();
    DraggableTool::OnPickedUp();
}

void Sponge::FixedUpdate() {
    if (_completed) return;
    bool anyHidden = false;
    for (auto& bubble : _bubbles) {
        if (!bubble || bubble->GetNode().ActiveSelf()) continue;
        // Set before the hit test, so a bubble shown in this pass still counts as hidden and
        // completion waits for a later physics step.
        anyHidden = true;
        if (!_hitBox || !ItemHelper::IsPivotInside(bubble.Get(), _hitBox.Get())) continue;
        if (_soundController && !_soundController->IsPlaying()) _soundController->Play("Sponge");
        bubble->GetNode().SetActive(true);
        engine::Tween::PunchScale(bubble.Get(), {kPunch, kPunch, kPunch}, kPunchDuration, 10, 1);
    }
    if (anyHidden) return;
    // Set before the event, so later steps return at once and cannot raise it again.
    _completed = true;
    Disappear();
    Completed.Raise();
}

}  // namespace MorviTransform::Sun
