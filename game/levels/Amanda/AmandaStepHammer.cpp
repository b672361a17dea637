/*
 * Runs a tap-driven sequence over two shoulders. A tap on the visible hitbox starts Break with the
 * current step; Break hides that hitbox, plays the blow from a table and then either offers the
 * hitbox again or moves on. _currentSide and _currentStep hold the place in the sequence, and
 * SwitchShoulder sets both. The last left blow ends the step through Finish.
 */
#include "game/levels/Amanda/AmandaStepHammer.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(AmandaStepHammer)

using H = MonsterStepHelpers;

namespace {
// One row per blow, indexed by the step number. The progress is the bar's absolute value, not an
// increment, so the left table carries on from the 50 where the right one ends.
struct Blow {
    const char* animation;
    float progress;
};
constexpr Blow kRight[] = {{"hammer_right_1", 15}, {"hammer_right_2", 30}, {"hammer_right_3", 50}};
constexpr Blow kLeft[] = {{"hammer_left_4", 65}, {"hammer_left_5", 80}, {"hammer_left_6", 100}};
}  // namespace

void AmandaStepHammer::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_stepLowerJaw", _stepLowerJaw);
    v.Field("_lowerJawMonster", _lowerJawMonster);
    v.Field("_rightShoulderHitbox", _rightShoulderHitbox);
    v.Field("_leftShoulderHitbox", _leftShoulderHitbox);
    v.Field("_lefHandTutor", _lefHandTutor);
    v.Field("_rightHandTutor", _rightHandTutor);
}

void AmandaStepHammer::Start() {
    H::SetShown(_rightShoulderHitbox.Get(), false);
    H::SetShown(_leftShoulderHitbox.Get(), false);
}

// Each listener added here is removed in OnDisable with the same handler, so enabling the step
// again does not make one tap start two Break coroutines.
void AmandaStepHammer::OnEnable() {
    if (engine::Button* b = _rightShoulderHitbox.Get())
        b->onClick.AddListener(this, &AmandaStepHammer::HandleRightShoulderClick);
    if (engine::Button* b = _leftShoulderHitbox.Get())
        b->onClick.AddListener(this, &AmandaStepHammer::HandleLeftShoulderClick);
}

void AmandaStepHammer::OnDisable() {
    if (engine::Button* b = _rightShoulderHitbox.Get())
        b->onClick.RemoveListener(this, &AmandaStepHammer::HandleRightShoulderClick);
    if (engine::Button* b = _leftShoulderHitbox.Get())
        b->onClick.RemoveListener(this, &AmandaStepHammer::HandleLeftShoulderClick);
}

void AmandaStepHammer::Begin() {
    GrellTransformStepController::Begin();
    _leftHand.SetHand(_lefHandTutor.Get());
    _rightHand.SetHand(_rightHandTutor.Get());
    H::SetShown(_lefHandTutor.Get(), false);
    SwitchShoulder(Side::Right);
}

// Sets the side before PlayTutorial, which reads it to choose the hitbox and the hand.
void AmandaStepHammer::SwitchShoulder(Side side) {
    _currentSide = side;
    _currentStep = 0;
    H::SetShown(_rightShoulderHitbox.Get(), side == Side::Right);
    H::SetShown(_leftShoulderHitbox.Get(), side == Side::Left);
    PlayTutorial();
}

void AmandaStepHammer::PlayTutorial() {
    bool right = _currentSide == Side::Right;
    engine::Button* box = (right ? _rightShoulderHitbox : _leftShoulderHitbox).Get();
    if (!box) return;
    engine::Vector2 to = H::WorldPos(&box->Transform());
    // The hand approaches from 50 units to one side and 50 lower in y. With the box at (200, 300)
    // it starts at (150, 250) for the right shoulder and at (250, 250) for the left.
    engine::Vector2 from{to.x + (right ? -50.0f : 50.0f), to.y - 50};
    (right ? _rightHand : _leftHand).Show(from, to, 0.8f, engine::Ease::OutQuad);
}

void AmandaStepHammer::StopTutorial() {
    _leftHand.Hide();
    _rightHand.Hide();
}

void AmandaStepHammer::HandleRightShoulderClick() {
    // The step is passed by value, so the coroutine keeps the number of its own blow when
    // _currentStep changes later.
    engine::StartTask(this, BreakRightShoulder(_currentStep));
}

void AmandaStepHammer::HandleLeftShoulderClick() {
    engine::StartTask(this, BreakLeftShoulder(_currentStep));
}

engine::Task AmandaStepHammer::BreakRightShoulder(int step) {
    return Break(Side::Right, step);
}

engine::Task AmandaStepHammer::BreakLeftShoulder(int step) {
    return Break(Side::Left, step);
}

engine::Task AmandaStepHammer::Break(Side side, int step) {
    bool right = side == Side::Right;
    engine::Button* box = (right ? _rightShoulderHitbox : _leftShoulderHitbox).Get();
    // Hidden before the first wait, so the same blow cannot be tapped again while it plays.
    H::SetShown(box, false);
    StopTutorial();
    // The tables hold three rows, so a step outside 0 to 2 ends here before it can index them.
    if (step < 0 || step > 2) co_return;
    const Blow& blow = (right ? kRight : kLeft)[step];
    H::PlayAnimation(this, blow.animation);
    if (right && step == 0) {
        AmandaStepLowerJaw* jaw = _stepLowerJaw.Get();
        // A missing jaw step counts as one that did not succeed, so the image shows in that case
        // too.
        if (!jaw || !jaw->IsSuccess) H::SetShown(_lowerJawMonster.Get(), true);
    }
    SetProgress(blow.progress);
    if (step < 2) {
        H::Delay(this, 0.5f, [] { H::PlaySound(AudioType::Amanda_Hammer); });
        // The later left blows vibrate through the manager, the others test the switch themselves.
        bool managed = !right && step == 1;
        H::Delay(this, 0.55f, [managed] { managed ? H::Vibrate() : H::VibrateDirect(); });
        co_await engine::DelayMs(this, 1100);
        // Raised before the hitbox returns, so the next tap reads the new number: after the first
        // right blow 0 becomes 1, and the tap plays "hammer_right_2" with the bar at 30.
        ++_currentStep;
        H::SetShown((right ? _rightShoulderHitbox : _leftShoulderHitbox).Get(), true);
        PlayTutorial();
        co_return;
    }
    H::PlaySound(AudioType::Amanda_Spining_Hammer);
    H::Delay(this, 2.2f, [right] { right ? H::VibrateDirect() : H::Vibrate(); });
    co_await engine::DelayMs(this, 4500);
    if (right)
        SwitchShoulder(Side::Left);
    else
        Finish();
}

void AmandaStepHammer::Finish() {
    GrellTransformStepController::Finish();
    H::SetShown(_lefHandTutor.Get(), false);
    H::SetShown(_rightShoulderHitbox.Get(), false);
    H::SetShown(_leftShoulderHitbox.Get(), false);
}

void AmandaStepHammer::DeclarePlays(SkeletonPlays& plays) const {
    GrellTransformStepController::DeclarePlays(plays);
    // Built from the tables Break plays from, so a renamed animation needs changing in one place.
    for (const Blow& blow : kRight) plays.Animation(blow.animation);
    for (const Blow& blow : kLeft) plays.Animation(blow.animation);
}
