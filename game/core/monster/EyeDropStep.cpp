/*
 * Runs one eye-drop step: a hand points at the bottle, a tap lets a drop fall, and the eye
 * changes. Begin shows the bottle and the hint, OnClickedEyeDrops starts the effects, OnDropLanded
 * shows the result and EndStep finishes. Huggy and the other branch share this path but end
 * differently: Huggy's end comes from a timer set at the tap, the other's from the landing and the
 * eye's fade. IsRight selects the second half of the progress bar.
 */
#include "game/core/monster/EyeDropStep.h"

#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/monster/MonsterStepHelpers.h"

using H = MonsterStepHelpers;

void EyeDropStep::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_eyeDrops", _eyeDrops);
    v.Field("_drop", _drop);
    v.Field("_tutorialHand", _tutorialHand);
    // Just Mr Tomato's steps have these two fields, so _monster must be known by this point.
    if (_monster == Monster::MrTomato) {
        v.Field("_eye", _eye);
        v.Field("_targetTutorial", _targetTutorial);
    }
}

void EyeDropStep::OnEnable() {
    if (engine::Button* bottle = _eyeDrops.Get())
        bottle->onClick.AddListener(this, &EyeDropStep::OnClickedEyeDrops);
}

void EyeDropStep::OnDisable() {
    if (engine::Button* bottle = _eyeDrops.Get())
        bottle->onClick.RemoveListener(this, &EyeDropStep::OnClickedEyeDrops);
}

void EyeDropStep::Init(engine::SkeletonView* monsterSpine) {
    GrellTransformStepController::Init(monsterSpine);
    _hand.SetHand(_tutorialHand.Get());
    if (_monster != Monster::MrTomato) return;
    // Hidden until their turn: Begin shows the bottle, the tap shows the drop and the landing
    // shows the eye.
    H::SetShown(_eye.Get(), false);
    H::SetShown(_eyeDrops.Get(), false);
    H::SetShown(_drop.Get(), false);
}

void EyeDropStep::Begin() {
    GrellTransformStepController::Begin();
    // The step covers 50 to 100 when IsRight holds and 0 to 50 otherwise.
    if (IsRight()) SetProgress(50);
    MarkLinked();
    engine::Button* bottle = _eyeDrops.Get();
    if (bottle) {
        bottle->GetNode().SetActive(true);
        float strength = _monster == Monster::Huggy ? 0.1f : 0.3f;
        engine::Tween::PunchScale(&bottle->Transform(), {strength, strength, strength}, 0.5f, 10, 1);
    }
    PlayTutorial();
}

void EyeDropStep::PlayTutorial() {
    engine::Button* bottle = _eyeDrops.Get();
    if (!bottle) return;
    engine::Vector2 to = H::WorldPos(&bottle->Transform());
    if (_monster == Monster::Huggy) {
        // Huggy's hand starts a fixed 50 units right of and below the bottle.
        _hand.Show({to.x + 50, to.y - 50}, to, 0.5f, engine::Ease::OutQuad);
        return;
    }
    float w = H::ScreenWidth() / 10;
    // Here the start scales with the screen: at a width of 1080, w is 108, so for the left eye the
    // hand comes from 108 to the right and 108 below. For other eyes it comes from the left.
    float dx = _eye_ == Eye::Left ? w : -w;
    _hand.Show({to.x + dx, to.y - w}, to, 1.0f, engine::Ease::OutQuad);
}

void EyeDropStep::StopTutorial() {
    _hand.Hide();
}

// Names the same animation and skin that OnDropLanded and EndStep apply, so a change there needs
// one here.
void EyeDropStep::DeclarePlays(SkeletonPlays& plays) const {
    GrellTransformStepController::DeclarePlays(plays);
    if (_monster == Monster::Huggy) plays.Animation(EyeAnimation());
    if (IsRight()) plays.Skins({"ad"});
}

std::string EyeDropStep::EyeAnimation() const {
    switch (_eye_) {
        case Eye::Left:
            return "eyedrop1";
        case Eye::Right:
            return "eyedrop2";
        case Eye::RightAgain:
            return "eyedrops3";
    }
    return {};
}

void EyeDropStep::OnClickedEyeDrops() {
    // A second tap would drop again and end the step twice, so the first one alone counts.
    if (_tapped) return;
    _tapped = true;
    StopTutorial();
    engine::Button* bottle = _eyeDrops.Get();
    if (bottle) bottle->SetInteractable(false);
    H::PlaySound(AudioType::Huyggy_Water_Drop);
    if (_monster == Monster::Huggy) {
        H::SetShown(_drop.Get(), true);
        // Sound, progress and the end of Huggy's step run on their own clocks from the tap, so a
        // change to one duration does not shift the others.
        H::Delay(this, kHuggyEyeSound, [] { H::PlaySound(AudioType::Huggy_Eye_Change); });
        float from = IsRight() ? 50.0f : 0.0f;
        H::ProgressTween(this, from, from + 50, kHuggyProgressDuration).SetEase(engine::Ease::Linear);
    } else {
        H::SetShown(_targetTutorial.Get(), false);
        // Progress jumps at once here, while Huggy's bar moves with a tween.
        SetProgress(IsRight() ? 100.0f : 50.0f);
        H::SetShown(_drop.Get(), true);
    }
    if (bottle) engine::Tween::PunchScale(&bottle->Transform(), {-0.2f, -0.2f, -0.2f}, 0.4f, 10, 1);
    // The fall is measured from the drop's current anchored position, so the template decides
    // where it starts.
    if (engine::RectTransform* drop = _drop.Get()) {
        engine::Ref<EyeDropStep> self(this);
        // The drop's tween dies with the drop; its end is bound to the step through `self`.
        engine::Tween::AnchorPosY(drop, drop->anchoredPosition().y - kDropFall, kDropDuration)
            .OnComplete([self] {
                if (EyeDropStep* s = self.Get()) s->OnDropLanded();
            });
    } else {
        // With no drop to animate, the landing still comes after the same time; without it, a step
        // that is not Huggy's would not reach EndStep.
        H::Delay(this, kDropDuration, [this] { OnDropLanded(); });
    }
    if (_monster == Monster::Huggy) H::Delay(this, kHuggyEnd, [this] { EndStep(); });
}

void EyeDropStep::OnDropLanded() {
    if (_monster == Monster::Huggy) {
        H::Vibrate();
        H::SetShown(_drop.Get(), false);
        H::PlayAnimation(this, EyeAnimation());
        // Huggy's step stops here because the timer set at the tap calls EndStep.
        return;
    }
    H::SetShown(_drop.Get(), false);
    H::Vibrate();
    H::PlaySound(AudioType::Huggy_Eye_Change);
    engine::CanvasGroup* eye = _eye.Get();
    // With no eye there is no fade whose completion could end the step, so it ends right away.
    if (!eye) {
        EndStep();
        return;
    }
    // Init hid this object, so it must be active again for the fade to be seen.
    eye->GetNode().SetActive(true);
    engine::Ref<EyeDropStep> self(this);
    engine::Tween::Fade(eye, 1, kMrTomatoFade).OnComplete([self] {
        if (EyeDropStep* s = self.Get()) s->EndStep();
    });
}

void EyeDropStep::EndStep() {
    // Huggy's step outside IsRight clears IsPlaySuccessFx before Finish and keeps the monster's
    // skin. The other steps leave that flag alone, and those with IsRight put on the skin "ad"
    // first.
    if (_monster == Monster::Huggy && !IsRight()) {
        H::SetShown(_eyeDrops.Get(), false);
        IsPlaySuccessFx = false;
        Finish();
        return;
    }
    if (IsRight()) SpineHelper::SpineHelper::SetSkin(MonsterSpine(), "ad");
    H::SetShown(_eyeDrops.Get(), false);
    Finish();
}
