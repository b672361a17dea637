#pragma once
// MonsterStepHelpers: the conventions every monster step follows, written once.
//
// Sound goes through the one audio manager: PlaySound (a pooled source, remembered as the last
// sound), PlayOnceShot (the shared source) and StopSound (the last sound only). Vibration goes
// through the vibration manager (100 ms unless said otherwise; nothing when the saved switch is
// off), or, for the few steps that test the saved switch themselves, VibrateDirect: the user
// record's switch, then the device for 100 ms, without the manager's log line.
//
// Timing, three forms:
//   Delay / DelayLoops   a delayed call on real time tagged "GAMEPLAY" (leaving the level kills it)
//                        and bound to the step (it dies with the step's object); with n loops of d
//                        seconds the callback runs at d, 2d, ... nd, then onComplete once.
//   routine waits        engine::DelayMs(step, ms) or FrameWaitHelpers::Wait(step, s) on scaled
//                        time; the routine stops at the wait when the step is destroyed.
//   tweens               of the step's objects and of Progress (ProgressTween), on scaled time,
//                        untagged; a progress tween writes Progress on every update.

#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "game/shell/audio/AudioType.h"

class GrellTransformStepController;
namespace engine {
class Node;
class Component;
class Object;
class ParticleSystem;
class UIParticleSystem;
}  // namespace engine

class MonsterStepHelpers {
public:
    static constexpr int kVibrationMs = 100;

    static void PlaySound(::AudioType type);
    static void PlayOnceShot(::AudioType type);
    static void StopSound();
    // The clip's length in seconds (0 when the audio manager or the clip is missing).
    static float ClipLength(::AudioType type);

    static void Vibrate(int milliseconds = kVibrationMs);
    static void VibrateDirect();

    static engine::TweenHandle Delay(const engine::Object* owner, float seconds, std::function<void()> fn);
    static engine::TweenHandle DelayLoops(const engine::Object* owner, float seconds, int loops,
                                          std::function<void()> fn, std::function<void()> onComplete = {});
    // Progress from `from` to `to` over `duration` (after `delay`), written on every update.
    static engine::TweenHandle ProgressTween(GrellTransformStepController* step, float from, float to,
                                             float duration, float delay = 0);

    // Shows or hides a node, or a component's node; null does nothing.
    static void SetShown(engine::Node* node, bool shown);
    static void SetShown(engine::Component* component, bool shown);
    // On track 0 of the step's monster, replacing what played; nothing without a monster.
    static void PlayAnimation(GrellTransformStepController* step, const std::string& name, bool loop = false);
    // The world position in the plane ((0, 0) for null).
    static engine::Vector2 WorldPos(const engine::RectTransform* rt);
    // The device screen in pixels (the canvas size on the stand-in unless a test sets another).
    static float ScreenWidth();
    static float ScreenHeight();

    // A user-interface effect is refreshed, then played; a plain one is played.
    static void PlayFx(engine::UIParticleSystem* fx);
    static void PlayFx(engine::ParticleSystem* fx);
};
