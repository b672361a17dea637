/*
 * Has the player hold a button to pull the glasses to a target height, with the bar following the
 * distance left. Init measures that distance and sets the speed, so it has to run before Begin.
 * Begin moves the hook in and, when that tween ends, swaps it for _fakeHook and shows the button.
 * From then on the button events switch _isHolding, and Update moves the glasses in each frame
 * while it is true. Arrival sets _done and calls Finish.
 */
#include "game/levels/MrTomato/MrTomatoStepGlasses.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(MrTomatoStepGlasses)

using H = MonsterStepHelpers;

void MrTomatoStepGlasses::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_glasses", _glasses);
    v.Field("_hook", _hook);
    v.Field("_fakeHook", _fakeHook);
    v.Field("_holdButton", _holdButton);
    v.Field("_hookAppearTarget", _hookAppearTarget);
    v.Field("_glassesMoveTarget", _glassesMoveTarget);
    v.Field("_tutorialStartPoint", _tutorialStartPoint);
    v.Field("_tutorialEndPoint", _tutorialEndPoint);
    v.Field("_tutorialHand", _tutorialHand);
    v.Field("_tutorialText", _tutorialText);
}

void MrTomatoStepGlasses::Init(engine::SkeletonView* monsterSpine) {
    GrellTransformStepController::Init(monsterSpine);
    H::SetShown(_fakeHook.Get(), false);
    H::SetShown(_hook.Get(), false);
    if (engine::RectTransform* hook = _hook.Get()) {
        engine::Vector2 p = hook->anchoredPosition();
        // Lifts the hook 800 above its place, which is where the tween in Begin starts from.
        hook->SetAnchoredPosition({p.x, p.y + 800});
    }
    // A quarter of the screen height per second: on a height of 1920 that is 480, so a full screen
    // height would take 4 s.
    _hookSpeed = H::ScreenHeight() * 0.25f;
    H::SetShown(_glasses.Get(), true);
    // The full way by height alone, used as the 100 percent of the bar; it has to be taken before
    // the glasses move.
    if (engine::Image* glasses = _glasses.Get())
        _initGlassesDistance =
            std::fabs(H::WorldPos(_glassesMoveTarget.Get()).y - H::WorldPos(&glasses->Transform()).y);
    H::SetShown(_holdButton.Get(), false);
    _hookSoundLength = H::ClipLength(AudioType::MrTomato_Hook);
    _hand.SetHand(_tutorialHand.Get());
}

void MrTomatoStepGlasses::Begin() {
    // The handlers can be added this early because Init has hidden the button, and it is shown
    // only when the hook has arrived.
    if (UIHold* button = _holdButton.Get()) {
        button->PointerDown.Add(this, &MrTomatoStepGlasses::OnStartHoldButton);
        button->PointerUp.Add(this, &MrTomatoStepGlasses::OnStopHoldButton);
    }
    GrellTransformStepController::Begin();
    engine::RectTransform* hook = _hook.Get();
    if (!hook) return;
    hook->GetNode().SetActive(true);
    engine::Vector2 to = H::WorldPos(_hookAppearTarget.Get());
    engine::Tween::Move(hook, engine::Vector3(to.x, to.y, 0), 1.0f)
        .SetEase(engine::Ease::OutElastic)
        .OnComplete([self = engine::Ref<MrTomatoStepGlasses>(this)] {
            MrTomatoStepGlasses* s = self.Get();
            // The step may be gone when the tween ends, so the callback holds a Ref and checks it
            // instead of capturing this.
            if (!s) return;
            H::SetShown(s->_hook.Get(), false);
            H::SetShown(s->_fakeHook.Get(), true);
            H::SetShown(s->_holdButton.Get(), true);
            // Switches off the image only; its transform goes on being moved and measured in
            // OnHoldingButton.
            if (engine::Image* glasses = s->_glasses.Get()) glasses->SetEnabled(false);
            s->PlayTutorial();
        });
}

void MrTomatoStepGlasses::PlayTutorial() {
    _hand.Show(H::WorldPos(_tutorialStartPoint.Get()), H::WorldPos(_tutorialEndPoint.Get()), 1.0f,
               engine::Ease::Linear, engine::LoopType::Yoyo);
    H::SetShown(_tutorialStartPoint.Get(), true);
    H::SetShown(_tutorialText.Get(), true);
}

void MrTomatoStepGlasses::StopTutorial() {
    _hand.Hide();
    H::SetShown(_tutorialStartPoint.Get(), false);
    H::SetShown(_tutorialText.Get(), false);
}

void MrTomatoStepGlasses::OnStartHoldButton() {
    if (_done) return;
    _hookSound.Start();
    _isHolding = true;
    StopTutorial();
}

// The glasses stay where they are on release, so the next hold carries on from there and the bar
// does not fall back.
void MrTomatoStepGlasses::OnStopHoldButton() {
    if (_done) return;
    PlayTutorial();
    _isHolding = false;
    if (engine::Image* glasses = _glasses.Get()) engine::Tween::Kill(&glasses->Transform());
    H::StopSound();
}

void MrTomatoStepGlasses::Update() {
    // Needs no check of _done: arrival clears _isHolding as it sets _done, and OnStartHoldButton
    // then refuses to set it again.
    if (_isHolding) OnHoldingButton();
}

void MrTomatoStepGlasses::OnHoldingButton() {
    float dt = engine::Time::deltaTime();
    _hookSound.Tick(dt);
    engine::Image* glasses = _glasses.Get();
    engine::RectTransform* target = _glassesMoveTarget.Get();
    if (!glasses || !target) return;
    engine::RectTransform& rt = glasses->Transform();
    float targetY = H::WorldPos(target).y;
    // Kept signed, so that a change of sign shows a crossing: from 40 below the target, a step of
    // 60 gives 40 before and -20 after.
    float before = targetY - H::WorldPos(&rt).y;
    engine::Vector2 up = rt.up();
    engine::Vector2 p = H::WorldPos(&rt);
    float step = _hookSpeed * dt;
    // Moves along the glasses' own up direction, so tilted glasses also shift sideways; arrival
    // and bar look at the height only.
    rt.SetPosition(engine::Vector2{p.x + up.x * step, p.y + up.y * step});
    float after = targetY - H::WorldPos(&rt).y;
    float d = std::fabs(after);
    // Reaching the window or crossing the target's height within one frame both arrive.
    bool crossed = (before > 0 && after < 0) || (before < 0 && after > 0);
    if (d <= kArriveDistance || crossed) {
        engine::Vector2 now = H::WorldPos(&rt);
        // Corrects an overshoot in height and keeps the x that the pull has reached.
        rt.SetPosition(engine::Vector2{now.x, targetY});
        SetProgress(100);
        OnGlassesCompleteMove();
        return;
    }
    // With a full way of 600 and 150 left, the bar stands at 100 - 150 * 100 / 600 = 75. The check
    // avoids dividing by zero when the glasses start at the target's height.
    if (_initGlassesDistance > 0) SetProgress(100 - d * 100 / _initGlassesDistance);
}

void MrTomatoStepGlasses::OnGlassesCompleteMove() {
    // Set before Finish, so that a release arriving late cannot bring the hand back through
    // OnStopHoldButton.
    _done = true;
    _isHolding = false;
    StopTutorial();
    if (engine::Image* glasses = _glasses.Get()) engine::Tween::Kill(&glasses->Transform());
    Finish();
}

void MrTomatoStepGlasses::Finish() {
    // Arrival happens with the button still held, and the release that would stop the sound is
    // ignored from then on, so it is stopped here.
    H::StopSound();
    if (UIHold* button = _holdButton.Get()) {
        button->PointerDown.Remove(this, &MrTomatoStepGlasses::OnStartHoldButton);
        button->PointerUp.Remove(this, &MrTomatoStepGlasses::OnStopHoldButton);
    }
    GrellTransformStepController::Finish();
    H::SetShown(_holdButton.Get(), false);
    H::SetShown(_glasses.Get(), false);
    H::SetShown(_hook.Get(), false);
}
