/*
 * Runs a drag-to-paint step on a scratch card whose reading is inverted: the card starts filled,
 * and painting brings its progress down to 0. Init hides the candy, blocks card input and starts
 * the fill; Begin shows both and the hand. Pickup and drop switch painting on and off, and Update
 * turns the card's reading into the bar until it reaches 100. From then on _done blocks pickup,
 * drop and Update.
 */
#include "game/levels/Huggy/HuggyStepCandy.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "game/core/monster/MonsterStepHelpers.h"
#include "game/framework/ui/Helpers.h"

ENGINE_REGISTER_COMPONENT(HuggyStepCandy)

using H = MonsterStepHelpers;

void HuggyStepCandy::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_candy", _candy);
    v.Field("_lipSCM", _lipSCM);
    v.Field("_tutorialHand", _tutorialHand);
    v.Field("_tutorialStartPoints", _tutorialStartPoints);
    v.Field("_tutorialEndPoints", _tutorialEndPoints);
}

void HuggyStepCandy::OnEnable() {
    if (UIDragAndDrop* c = _candy.Get()) {
        c->OnPickup.Add(this, &HuggyStepCandy::OnPickupCandy);
        c->OnDrop.Add(this, &HuggyStepCandy::OnDropCandy);
    }
}

void HuggyStepCandy::OnDisable() {
    if (UIDragAndDrop* c = _candy.Get()) {
        c->OnPickup.Remove(this, &HuggyStepCandy::OnPickupCandy);
        c->OnDrop.Remove(this, &HuggyStepCandy::OnDropCandy);
    }
}

void HuggyStepCandy::SetInput(bool on) {
    engine::ScratchManager* m = _lipSCM.Get();
    if (m && m->Card()) m->Card()->SetInputEnabled(on);
}

void HuggyStepCandy::Init(engine::SkeletonView* monsterSpine) {
    GrellTransformStepController::Init(monsterSpine);
    if (engine::ScratchManager* m = _lipSCM.Get()) _lipRectTransform = &m->Transform();
    H::SetShown(_candy.Get(), false);
    SetInput(false);
    _paintingLipSoundLength = H::ClipLength(AudioType::Huggy_Candy_Move) + kSoundExtra;
    _hand.SetHand(_tutorialHand.Get());
    engine::StartTask(this, FillCard());
}

// The fill has to be in place before painting starts: a card that reads 0 counts as finished lips
// in Update.
engine::Task HuggyStepCandy::FillCard() {
    co_await engine::NextFrame(this);
    co_await engine::NextFrame(this);
    if (engine::ScratchManager* m = _lipSCM.Get()) {
        if (m->Card()) m->Card()->FillInstantly();
        if (m->Progress()) m->Progress()->Recompute();
    }
    co_await engine::NextFrame(this);
    // Begin may already have shown the card again.
    if (!IsSuccess) H::SetShown(_lipSCM.Get(), false);
}

void HuggyStepCandy::Begin() {
    GrellTransformStepController::Begin();
    H::SetShown(_lipSCM.Get(), true);
    H::SetShown(_candy.Get(), true);
    PlayTutorial();
}

void HuggyStepCandy::PlayTutorial() {
    _hand.Show(H::WorldPos(_tutorialStartPoints.Get()), H::WorldPos(_tutorialEndPoints.Get()), 1.0f,
               engine::Ease::OutQuad, engine::LoopType::Yoyo);
}

void HuggyStepCandy::StopTutorial() {
    _hand.Hide();
}

void HuggyStepCandy::OnPickupCandy() {
    if (_done) return;
    // Starting the timer at its full length makes the first Update after a pickup play the sound
    // at once instead of after one whole interval.
    _paintingLipSoundTimer = _paintingLipSoundLength;
    SetInput(true);
    _isPaintingLip = true;
    if (UIDragAndDrop* c = _candy.Get()) {
        // The sign of the grab offset picks the pivots for both the candy and the lip card; an
        // offset of exactly 0 leaves both as they were.
        if (c->Offset.y < 0) {
            Helpers::SetPivot(&c->Transform(), {0.5f, 0.6f});
            Helpers::SetPivot(_lipRectTransform.Get(), {0.5f, 0.5f});
        } else if (c->Offset.y > 0) {
            Helpers::SetPivot(&c->Transform(), {0.5f, 0.3f});
            Helpers::SetPivot(_lipRectTransform.Get(), {0.5f, -0.3f});
        }
    }
    StopTutorial();
}

void HuggyStepCandy::OnDropCandy() {
    if (_done) return;
    if (UIDragAndDrop* c = _candy.Get()) Helpers::SetPivot(&c->Transform(), {0.5f, 0.45f});
    SetInput(false);
    _isPaintingLip = false;
    PlayTutorial();
}

// Runs its body only between a pickup and a drop, so the bar stands still while the candy is not
// held.
void HuggyStepCandy::Update() {
    if (!_isPaintingLip || _done) return;
    _paintingLipSoundTimer += engine::Time::deltaTime();
    if (_paintingLipSoundTimer >= _paintingLipSoundLength) {
        _paintingLipSoundTimer = 0;
        H::PlaySound(AudioType::Huggy_Candy_Move);
    }
    engine::ScratchManager* m = _lipSCM.Get();
    // A missing card counts as p = 1, which keeps the bar at 0 and the step unfinished. With a
    // card, p = 0.25 gives (1 - 0.25) x 100 = 75.
    float p = m && m->Card() ? m->Card()->Progress() : 1.0f;
    SetProgress((1 - p) * 100);
    if (Progress() >= 100) OnPaintedFullLip();
}

void HuggyStepCandy::OnPaintedFullLip() {
    // Set before anything else, so that neither Update nor a late drop can restart the painting or
    // the hand during the 0.5 s before Finish.
    _done = true;
    StopTutorial();
    _isPaintingLip = false;
    SetInput(false);
    H::SetShown(_candy.Get(), false);
    H::PlayAnimation(this, "candy");
    H::Delay(this, 0.5f, [this] { Finish(); });
}

// Sets _done here too, so a Finish that does not come through OnPaintedFullLip also stops the
// painting.
void HuggyStepCandy::Finish() {
    _done = true;
    GrellTransformStepController::Finish();
    H::SetShown(_lipSCM.Get(), false);
}

void HuggyStepCandy::DeclarePlays(SkeletonPlays& plays) const {
    GrellTransformStepController::DeclarePlays(plays);
    plays.Animations({"candy"});
}
