#pragma once
// GrimaceGemSequence: how the three Grimace eye steps bring a gem out of a treasure chest into an
// eye (a routine beside the step's 4-second wait, its waits bound to the step):
//
//   0     the chest scales 0 -> 1 in 0.5 s; the chest particles play (full form only)
//   0.6   the gem fades in (0.5 s) and rises 50 units (world y, 0.5 s)
//   1.2   the chest scales back to 0 (0.5 s); the gem spins (to z 180 in 0.33 s, linear, adding
//         each loop, without end) and moves to the eye's world position in 1 s
//   2.2   the gem arrives: the arrival sound (full form only), its tweens killed, rotation 0
//
// Prepare (before the step's base Begin) sets the chest's scale and the gem's alpha to 0; Show
// shows both.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"

class GrimaceGemSequence {
public:
    static void Prepare(engine::RectTransform* chest, engine::CanvasGroup* gem);
    static void Show(engine::RectTransform* chest, engine::CanvasGroup* gem);
    // full: with the chest particles and the arrival sound.
    static engine::Task Run(const engine::Object* owner, engine::Ref<engine::RectTransform> chest,
                            engine::Ref<engine::UIParticleSystem> fxchest,
                            engine::Ref<engine::CanvasGroup> gem, engine::Ref<engine::RectTransform> eye,
                            bool full);
};
