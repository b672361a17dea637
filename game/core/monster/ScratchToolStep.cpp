/*
 * Runs a step in which a dragged tool works on a scratch card until enough of it is done. Init
 * silences the card and measures the clip; pick-up and drop events then open and close a working
 * period, and Update acts only inside one, turning card progress into sound, vibration, ink and
 * step progress. The done flag, set once at the threshold, shuts out later tool events and
 * updates, so Complete runs a single time.
 */
#include "game/core/monster/ScratchToolStep.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "engine/time/Time.h"
#include "game/core/monster/MonsterStepHelpers.h"

using H = MonsterStepHelpers;

namespace {
// The coroutine is tied to the step, so a step destroyed before the next frame starts no
// animation.
engine::Task ChangeNextFrame(GrellTransformStepController* step) {
    co_await engine::NextFrame(step);
    H::PlayAnimation(step, "change");
}
}  // namespace

void ScratchToolStep::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_bodySCM", _bodySCM);
    // Some levels have no separate surface reference; the member then stays unset and Surface()
    // falls back to the manager's card.
    if (_hasSurfaceField) v.Field("_bodyScratchCard", _bodyScratchCard);
    if (_tool == Tool::Towel) {
        v.Field("_towel", _tool_);
        v.Field("_towelInk", _towelInk);
    } else {
        v.Field("_pen", _tool_);
    }
    v.Field("_tutorialHand", _tutorialHand);
    v.Field("_tutorialStartPoint", _tutorialStartPoint);
    v.Field("_tutorialEndPoint", _tutorialEndPoint);
}

// Adds and removes must stay paired with OnDisable, or a step enabled again would handle one
// pick-up twice.
void ScratchToolStep::OnEnable() {
    if (UIDragAndDrop* t = _tool_.Get()) {
        t->OnPickup.Add(this, &ScratchToolStep::OnPickupTool);
        t->OnDrop.Add(this, &ScratchToolStep::OnDropTool);
    }
}

void ScratchToolStep::OnDisable() {
    if (UIDragAndDrop* t = _tool_.Get()) {
        t->OnPickup.Remove(this, &ScratchToolStep::OnPickupTool);
        t->OnDrop.Remove(this, &ScratchToolStep::OnDropTool);
    }
}

engine::ScratchSurface* ScratchToolStep::Surface() const {
    if (engine::ScratchSurface* s = _bodyScratchCard.Get()) return s;
    engine::ScratchManager* m = _bodySCM.Get();
    return m ? m->Card() : nullptr;
}

float ScratchToolStep::CardProgress() const {
    engine::ScratchSurface* s = Surface();
    return s ? s->Progress() : 0.0f;
}

void ScratchToolStep::SetInput(bool on) {
    if (engine::ScratchSurface* s = Surface()) s->SetInputEnabled(on);
}

void ScratchToolStep::ShowCard(bool shown) {
    engine::ScratchManager* m = _bodySCM.Get();
    if (m) m->GetNode().SetActive(shown);
}

void ScratchToolStep::Init(engine::SkeletonView* monsterSpine) {
    GrellTransformStepController::Init(monsterSpine);
    if (engine::CanvasGroup* ink = _towelInk.Get()) ink->SetAlpha(0);
    SetInput(false);
    // Measured once here and reused by Update as the replay interval, so Init must run before the
    // tool is picked up.
    _soundLength = H::ClipLength(_tool == Tool::Towel ? AudioType::Jumbo_Swipe : AudioType::Nabnab_Brush);
    H::SetShown(_tutorialStartPoint.Get(), false);
    _hand.SetHand(_tutorialHand.Get());
}

void ScratchToolStep::PlayChangeNextFrame() {
    engine::StartTask(this, ChangeNextFrame(this));
}

void ScratchToolStep::PlayTutorial() {
    H::SetShown(_tutorialStartPoint.Get(), true);
    _hand.Show(H::WorldPos(_tutorialStartPoint.Get()), H::WorldPos(_tutorialEndPoint.Get()), 2.0f,
               engine::Ease::Linear, engine::LoopType::Yoyo);
}

void ScratchToolStep::StopTutorial() {
    _hand.Hide();
    H::SetShown(_tutorialStartPoint.Get(), false);
}

void ScratchToolStep::OnPickupTool() {
    if (_done) return;
    StopTutorial();
    if (_tool == Tool::Towel) {
        // Update adds the frame time to a timer already at the limit, so its first pass both plays
        // the swipe and vibrates.
        _soundTimer = _soundLength;  // the sound starts on the next frame
    } else {
        H::PlaySound(AudioType::Nabnab_Brush);
        _soundTimer = 0;
        _vibrateTimer = 0;
    }
    SetInput(true);
    _working = true;
}

void ScratchToolStep::OnDropTool() {
    if (_done) return;
    // The hint comes back after an early release, since the card still needs work.
    PlayTutorial();
    _soundTimer = 0;
    H::StopSound();
    SetInput(false);
    _working = false;
}

void ScratchToolStep::StopWork() {
    _working = false;
    SetInput(false);
    _soundTimer = 0;
    H::StopSound();
}

void ScratchToolStep::Update() {
    if (!_working || _done) return;
    float dt = engine::Time::deltaTime();
    _soundTimer += dt;
    if (_soundTimer >= _soundLength) {
        _soundTimer = 0;
        H::PlaySound(_tool == Tool::Towel ? AudioType::Jumbo_Swipe : AudioType::Nabnab_Brush);
        if (_tool == Tool::Towel) H::Vibrate();
    }
    if (_tool == Tool::Pen) {
        _vibrateTimer += dt;
        if (_vibrateTimer >= 1.0f) {
            _vibrateTimer = 0;
            H::Vibrate();
        }
    }
    float p = CardProgress();
    // The threshold is on the same 0 to 100 scale: p = 0.9 gives 90, which completes a step whose
    // threshold is 90 or less.
    SetProgress(p * 100);
    // Capped at full opacity: with an ink scale of 2, p = 0.3 gives alpha 0.6 and anything from p
    // = 0.5 gives 1.
    if (engine::CanvasGroup* ink = _towelInk.Get()) ink->SetAlpha(std::min(p * _inkScale, 1.0f));
    if (Progress() >= _threshold) {
        // Set before the calls below, so a drop raised while completing returns early and does not
        // bring the tutorial back.
        _done = true;
        StopWork();
        Complete();
    }
}

void ScratchToolStep::DeclarePlays(SkeletonPlays& plays) const {
    GrellTransformStepController::DeclarePlays(plays);
    plays.Animations({"change"});
}
