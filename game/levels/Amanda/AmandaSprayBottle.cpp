/*
 * Ties a looping tween sequence to a drag item: pickup starts it, drop stops it. While enabled,
 * the component listens to the item's two events, and each loop raises OnSprayPaint with true and
 * then false for its listeners. StopAnimation also serves as the reset that PlayAnimation runs
 * first.
 */
#include "game/levels/Amanda/AmandaSprayBottle.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/UiTweens.h"

ENGINE_REGISTER_COMPONENT(AmandaSprayBottle)

void AmandaSprayBottle::Fields(engine::FieldVisitor& v) {
    v.Field("_dragAndDrop", _dragAndDrop);
    v.Field("_sprayBottle", _sprayBottle);
    v.Field("_smokeCanvasGroup", _smokeCanvasGroup);
}

void AmandaSprayBottle::OnEnable() {
    if (UIDragAndDrop* d = _dragAndDrop.Get()) {
        d->OnPickup.Add(this, &AmandaSprayBottle::PlayAnimation);
        d->OnDrop.Add(this, &AmandaSprayBottle::StopAnimation);
    }
}

void AmandaSprayBottle::OnDisable() {
    if (UIDragAndDrop* d = _dragAndDrop.Get()) {
        d->OnPickup.Remove(this, &AmandaSprayBottle::PlayAnimation);
        d->OnDrop.Remove(this, &AmandaSprayBottle::StopAnimation);
    }
}

void AmandaSprayBottle::OnDestroy() {
    StopAnimation();
}

void AmandaSprayBottle::PlayAnimation() {
    // Ends a loop that is still running and restores scale 1 and alpha 0, so a repeated pickup
    // neither stacks sequences nor starts from a half-way pose.
    StopAnimation();
    engine::Image* bottle = _sprayBottle.Get();
    engine::CanvasGroup* smoke = _smokeCanvasGroup.Get();
    // The callbacks hold a Ref and check it on each call, since the sequence could otherwise call
    // into a destroyed component.
    engine::Ref<AmandaSprayBottle> self(this);
    auto raise = [self](bool on) {
        return [self, on] {
            if (AmandaSprayBottle* s = self.Get()) s->OnSprayPaint.Raise(on);
        };
    };
    engine::Sequence seq = engine::Tween::Sequence();
    // A missing image or canvas group is replaced by a pause of equal length, so the paint events
    // keep their timing: true at 0.3 s and false at 0.4 s of each loop.
    if (bottle)
        seq.Append(engine::Tween::Scale(&bottle->Transform(), 0.9f, 0.2f));
    else
        seq.AppendInterval(0.2f);
    if (smoke)
        seq.Append(engine::Tween::Fade(smoke, 1, 0.1f));
    else
        seq.AppendInterval(0.1f);
    seq.AppendCallback(raise(true));
    seq.AppendInterval(0.1f);
    seq.AppendCallback(raise(false));
    if (smoke)
        seq.Append(engine::Tween::Fade(smoke, 0, 0.1f));
    else
        seq.AppendInterval(0.1f);
    if (bottle)
        seq.Append(engine::Tween::Scale(&bottle->Transform(), 1.0f, 0.1f));
    else
        seq.AppendInterval(0.1f);
    seq.SetLoops(-1).SetTarget(this);
    _sequence = seq;
    _playing = true;
}

void AmandaSprayBottle::StopAnimation() {
    if (engine::CanvasGroup* smoke = _smokeCanvasGroup.Get()) smoke->SetAlpha(0);
    if (engine::Image* bottle = _sprayBottle.Get()) bottle->Transform().SetLocalScale({1, 1, 1});
    // Kill is reached only after a sequence has been stored; a stop before the first pickup just
    // resets the visuals.
    if (_playing) engine::Tween::Kill(_sequence);
    _playing = false;
}
