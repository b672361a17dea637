/*
 * Runs a one-tap step. Init hides the props and turns the mouth button off, Begin shows them with
 * a hand hint, and the click plays a single tween sequence whose last callback calls Finish. The
 * click listener lives only while the component is enabled. Missing references are skipped in a
 * way that keeps the timeline whole, so the step still reaches its end.
 */
#include "game/levels/Jumbo/JumboStepCrowbar.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(JumboStepCrowbar)

using H = MonsterStepHelpers;

void JumboStepCrowbar::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_mouth", _mouth);
    v.Field("_crowBar", _crowBar);
    v.Field("_crowBarTarget", _crowBarTarget);
    v.Field("_mouthPryAnimationCurve", _mouthPryAnimationCurve);
    v.Field("_tutorialHand", _tutorialHand);
    v.Field("_tutorialTarget", _tutorialTarget);
}

void JumboStepCrowbar::OnEnable() {
    if (engine::Button* m = _mouth.Get()) m->onClick.AddListener(this, &JumboStepCrowbar::OnMouthClick);
}

void JumboStepCrowbar::OnDisable() {
    if (engine::Button* m = _mouth.Get()) m->onClick.RemoveListener(this, &JumboStepCrowbar::OnMouthClick);
}

void JumboStepCrowbar::Init(engine::SkeletonView* monsterSpine) {
    GrellTransformStepController::Init(monsterSpine);
    H::SetShown(_crowBar.Get(), false);
    if (engine::Button* m = _mouth.Get()) {
        m->SetInteractable(false);
        m->GetNode().SetActive(false);
    }
    H::SetShown(_tutorialTarget.Get(), false);
    _hand.SetHand(_tutorialHand.Get());
}

void JumboStepCrowbar::Begin() {
    if (engine::Button* m = _mouth.Get()) {
        m->GetNode().SetActive(true);
        m->SetInteractable(true);
    }
    H::SetShown(_crowBar.Get(), true);
    H::PlayAnimation(this, "remove_mouth");
    GrellTransformStepController::Begin();
    PlayTutorial();
}

void JumboStepCrowbar::PlayTutorial() {
    engine::Vector2 to = H::WorldPos(_tutorialTarget.Get());
    H::SetShown(_tutorialTarget.Get(), true);
    // The hand starts at an offset of (+50, -50) and moves onto the target in 0.8 s: for a target
    // at (200, 300) it starts at (250, 250).
    _hand.Show({to.x + 50, to.y - 50}, to, 0.8f, engine::Ease::OutQuad);
}

void JumboStepCrowbar::StopTutorial() {
    _hand.Hide();
    H::SetShown(_tutorialTarget.Get(), false);
}

void JumboStepCrowbar::OnMouthClick() {
    // Turned off first, so a second tap can't start another sequence over the running one.
    if (engine::Button* m = _mouth.Get()) m->SetInteractable(false);
    StopTutorial();
    PlayPryMouthAnimation();
}

void JumboStepCrowbar::PlayPryMouthAnimation() {
    engine::RectTransform* bar = _crowBar.Get();
    engine::Sequence seq = engine::Tween::Sequence();
    // Read before the bar moves, so the exit is measured from its rest position and not from the
    // mouth: a bar resting at x = 300 gets leaveX = 1300.
    float leaveX = bar ? bar->anchoredPosition().x + 1000 : 0;
    // Both branches take 0.5 s, so a missing bar or target does not shift the callbacks that
    // follow.
    if (bar && _crowBarTarget.Get())
        seq.Append(engine::Tween::Move(bar, _crowBarTarget->position(), 0.5f));
    else
        seq.AppendInterval(0.5f);
    // The callbacks run later, when the component may be gone, so they go through a Ref and check
    // it instead of using this.
    engine::Ref<JumboStepCrowbar> self(this);
    seq.AppendCallback([self] {
        JumboStepCrowbar* s = self.Get();
        if (!s) return;
        H::PlaySound(AudioType::Jumbo_Crowbar);
        H::Vibrate();
        // The turn and the fall are started on their own and not appended, so they play side by
        // side during the wait below.
        if (engine::RectTransform* b = s->_crowBar.Get()) engine::Tween::LocalRotate(b, {0, 0, -45}, 0.3f);
        if (engine::Button* m = s->_mouth.Get()) {
            engine::RectTransform& rt = m->Transform();
            engine::TweenHandle fall = engine::Tween::AnchorPosY(&rt, rt.anchoredPosition().y - 2000, 2.0f);
            // An unset curve reads 0 all along and would keep the mouth in place.
            if (!s->_mouthPryAnimationCurve.keys.empty()) fall.SetEase(s->_mouthPryAnimationCurve);
        }
    });
    // The wait outlasts the fall: the fall runs from 0.5 s to 2.5 s and the mouth is hidden at 3.5
    // s, so it never vanishes in mid-air.
    seq.AppendInterval(3.0f);
    seq.AppendCallback([self] {
        if (JumboStepCrowbar* s = self.Get()) H::SetShown(s->_mouth.Get(), false);
    });
    if (bar)
        seq.Append(engine::Tween::MoveX(bar, leaveX, 0.5f));
    else
        seq.AppendInterval(0.5f);
    seq.AppendCallback([self] {
        if (JumboStepCrowbar* s = self.Get()) s->Finish();
    });
    seq.SetTarget(this);
}

void JumboStepCrowbar::Finish() {
    // Finish is public and does not rely on the click having run, so it hides the bar and the hint
    // itself.
    H::SetShown(_crowBar.Get(), false);
    StopTutorial();
    GrellTransformStepController::Finish();
}

void JumboStepCrowbar::DeclarePlays(SkeletonPlays& plays) const {
    GrellTransformStepController::DeclarePlays(plays);
    // Keep this name the same as the one Begin plays.
    plays.Animations({"remove_mouth"});
}
