/*
 * Plays a storm scene on several timers that all start in Begin. Sounds, flash and animation run
 * independently of each other, while ZeusRoutine shows the ears and finishes the step. Moving one
 * time does not move the others, so they have to be kept in step by hand.
 */
#include "game/levels/Sheep/SheepStepZeus.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/UiTweens.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(SheepStepZeus)

using H = MonsterStepHelpers;

void SheepStepZeus::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_ears", _ears);
    v.Field("_lightingFx", _lightingFx);
    v.Field("_smallLeftEye", _smallLeftEye);
}

void SheepStepZeus::Begin() {
    GrellTransformStepController::Begin();
    // Four runs of 0.25 s end at 1.0 s, when the second callback starts the rain; its 2.5 s delay
    // puts the thunder at 3.5 s.
    H::DelayLoops(
        this, 0.25f, 4, [] { H::PlaySound(AudioType::Sheep_Clound_Movein); },
        [this] {
            H::PlaySound(AudioType::Sheep_Rain);
            After(2.5f, [] { H::PlaySound(AudioType::Sheep_Thunder); });
        });
    After(4.65f, [this] { Flash(); });
    PlayAnimation("thunder");
    engine::StartTask(this, ZeusRoutine());
}

void SheepStepZeus::Flash() {
    engine::CanvasGroup* flash = _lightingFx.Get();
    // Without a flash group the small left eye is not shown here either, because the fade's
    // completion reveals it.
    if (!flash) return;
    // The tween may complete after the step is gone, so the callback looks the step up again
    // through the Ref.
    engine::Ref<SheepStepZeus> self(this);
    engine::Tween::Fade(flash, 1, kFlashFade).OnComplete([self] {
        SheepStepZeus* s = self.Get();
        if (!s) return;
        SetShown(s->_smallLeftEye.Get(), true);
        s->After(0.5f, [s] {
            if (engine::CanvasGroup* f = s->_lightingFx.Get()) engine::Tween::Fade(f, 0, kFlashFade);
        });
    });
}

engine::Task SheepStepZeus::ZeusRoutine() {
    co_await engine::DelayMs(this, 5000);
    // At 5 s the flash is at full strength (4.95 to 5.45 s), so the ears appear behind it.
    SetShown(_ears.Get(), true);
    co_await engine::DelayMs(this, 3000);
    Finish();
}

void SheepStepZeus::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    plays.Animations({"thunder"});
}
