/*
 * Gathers the small calls that monster steps share: sound, vibration, delayed calls, progress
 * tweens, effects, visibility and positions. Most accept a missing manager or a null object and
 * then do nothing or return zero, so steps can call them without checks of their own. Delayed
 * calls and tweens are bound to an owner or step, which ties them to its life.
 */
#include "game/core/monster/MonsterStepHelpers.h"

#include "engine/base/Object.h"
#include "engine/core/Node.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/audio/VibrationManager.h"
#include "game/shell/data/DataManager.h"
#include "game/shell/data/DataUser.h"
#include "game/shell/flow/GameManager.h"
#include "platform/device/Device.h"

void MonsterStepHelpers::PlaySound(::AudioType type) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(type);
}

void MonsterStepHelpers::PlayOnceShot(::AudioType type) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayOnceShot(type);
}

void MonsterStepHelpers::StopSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->StopSound();
}

float MonsterStepHelpers::ClipLength(::AudioType type) {
    AudioManager* audio = AudioManager::Instance();
    // Without an audio manager the length is 0, so a delay built from it would not wait for the
    // sound.
    return audio ? audio->GetClip(type).length() : 0.0f;
}

void MonsterStepHelpers::Vibrate(int milliseconds) {
    if (VibrationManager* vibration = VibrationManager::Instance()) vibration->Vibrate(milliseconds);
}

// Goes to the device without VibrationManager, so it has to check the player's vibration setting
// itself. With no user record it stays still.
void MonsterStepHelpers::VibrateDirect() {
    DataManager* dm = DataManager::Instance();
    DataUser* user = dm ? dm->GetData<DataUser>() : nullptr;
    if (user && user->HasVibration()) platform::Device::Vibration().Vibrate(kVibrationMs);
}

engine::TweenHandle MonsterStepHelpers::Delay(const engine::Object* owner, float seconds,
                                              std::function<void()> fn) {
    // The target lets the call be cancelled with its owner, and the tag puts it in the same group
    // as the level's hand-over. The function is called unchecked, so it must not be empty.
    return engine::Tween::DelayedCall(seconds, [fn = std::move(fn)] { fn(); })
        .SetId(GameManager::GAMEPLAY)
        .SetTarget(owner);
}

engine::TweenHandle MonsterStepHelpers::DelayLoops(const engine::Object* owner, float seconds, int loops,
                                                   std::function<void()> fn,
                                                   std::function<void()> onComplete) {
    engine::TweenHandle call = engine::Tween::DelayedCall(seconds, [fn = std::move(fn)] { fn(); })
                                   .SetLoops(loops)
                                   .SetId(GameManager::GAMEPLAY)
                                   .SetTarget(owner);
    // Unlike fn, onComplete may be empty; no completion callback is then attached.
    if (onComplete) call.OnComplete([onComplete = std::move(onComplete)] { onComplete(); });
    return call;
}

engine::TweenHandle MonsterStepHelpers::ProgressTween(GrellTransformStepController* step, float from,
                                                      float to, float duration, float delay) {
    // The step is looked up again on every update, so a step that has gone is no longer written
    // to. Each write goes through SetProgress, which caps the value and moves the bar. The tween
    // has the step as its target but no GAMEPLAY tag, so stopping tweens by that tag does not
    // reach it.
    engine::Ref<GrellTransformStepController> self(step);
    engine::TweenHandle t = engine::Tween::Float(from, to, duration, [self](float v) {
                                if (GrellTransformStepController* s = self.Get()) s->SetProgress(v);
                            }).SetTarget(step);
    if (delay > 0) t.SetDelay(delay);
    return t;
}

void MonsterStepHelpers::PlayFx(engine::UIParticleSystem* fx) {
    if (!fx) return;
    // The UI variant is refreshed before each play; the plain particle system below is only
    // played.
    fx->Refresh();
    fx->Play();
}

void MonsterStepHelpers::PlayFx(engine::ParticleSystem* fx) {
    if (fx) fx->Play();
}

void MonsterStepHelpers::SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void MonsterStepHelpers::SetShown(engine::Component* component, bool shown) {
    // Switches the whole node, so other components on the same node are affected too.
    if (component) component->GetNode().SetActive(shown);
}

void MonsterStepHelpers::PlayAnimation(GrellTransformStepController* step, const std::string& name,
                                       bool loop) {
    // Before Init, or once the monster is gone, the request is dropped without a message.
    if (step && step->MonsterSpine())
        SpineHelper::SpineHelper::SetAnimation(step->MonsterSpine(), name, loop);
}

float MonsterStepHelpers::ScreenWidth() {
    return static_cast<float>(platform::Device::App().ScreenWidth());
}

float MonsterStepHelpers::ScreenHeight() {
    return static_cast<float>(platform::Device::App().ScreenHeight());
}

engine::Vector2 MonsterStepHelpers::WorldPos(const engine::RectTransform* rt) {
    // A null rectangle gives the origin, which the caller cannot tell from a real position at 0,
    // 0.
    if (!rt) return {0, 0};
    engine::Vector3 p = rt->position();
    return {p.x, p.y};
}
