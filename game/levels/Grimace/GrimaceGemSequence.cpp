/*
 * Animates a chest and a gem with tweens spaced by timed waits in one coroutine. Prepare sets the
 * hidden start values, Show activates the nodes, and Run then plays the sequence; the class keeps
 * no state between them.
 */
#include "game/levels/Grimace/GrimaceGemSequence.h"

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "game/core/monster/MonsterStepHelpers.h"

void GrimaceGemSequence::Prepare(engine::RectTransform* chest, engine::CanvasGroup* gem) {
    if (chest) chest->SetLocalScale({0, 0, 0});
    if (gem) gem->SetAlpha(0);
}

void GrimaceGemSequence::Show(engine::RectTransform* chest, engine::CanvasGroup* gem) {
    if (chest) chest->GetNode().SetActive(true);
    if (gem) gem->GetNode().SetActive(true);
}

// The references are taken by value and resolved again after each wait, because an object may be
// destroyed while the routine is suspended.
engine::Task GrimaceGemSequence::Run(const engine::Object* owner, engine::Ref<engine::RectTransform> chest,
                                     engine::Ref<engine::UIParticleSystem> fxchest,
                                     engine::Ref<engine::CanvasGroup> gem,
                                     engine::Ref<engine::RectTransform> eye, bool full) {
    if (engine::RectTransform* c = chest.Get()) engine::Tween::Scale(c, 1.0f, 0.5f);
    if (full) MonsterStepHelpers::PlayFx(fxchest.Get());

    // The 0.5 s scaling is over 0.1 s before the gem appears.
    co_await engine::DelayMs(owner, 600);
    if (engine::CanvasGroup* g = gem.Get()) {
        engine::Tween::Fade(g, 1, 0.5f);
        engine::RectTransform& rt = g->Transform();
        engine::Tween::MoveY(&rt, rt.position().y + 50, 0.5f);
    }

    co_await engine::DelayMs(owner, 600);
    if (engine::RectTransform* c = chest.Get()) engine::Tween::Scale(c, 0.0f, 0.5f);
    engine::CanvasGroup* g = gem.Get();
    if (!g) co_return;
    engine::RectTransform* rt = &g->Transform();
    // The move lasts about three loops of 0.33 s, so the gem turns roughly 540 degrees and would
    // stop at an arbitrary angle without the reset at the end.
    engine::Tween::LocalRotateZ(rt, 180, 0.33f, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
    // Without an eye the gem moves to where it already is, so the completion below still runs.
    engine::Vector3 target = eye ? eye->position() : rt->position();
    engine::Ref<engine::RectTransform> gemRect(rt);
    engine::Tween::Move(rt, target, 1.0f).OnComplete([gemRect, full] {
        if (full) MonsterStepHelpers::PlaySound(AudioType::Grimace_Gemstone_Done);
        engine::RectTransform* r = gemRect.Get();
        if (!r) return;
        // The spin loops without end and has to be killed before the rotation is set, or it would
        // turn the gem again.
        engine::Tween::Kill(r);
        r->SetLocalEulerAngles({0, 0, 0});
    });
}
