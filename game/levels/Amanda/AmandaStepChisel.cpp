/*
 * Drives a step in which dragging a chisel wears down clumps of soil. Start builds one SoilInfo
 * per configured clump, and Begin shows the tool and the hint hand. From then on drag events do
 * the work: each hit goes through HitSoil to TakeDamage, then to CheckFinish, which calls Finish
 * once no clump is left. The _finishing flag closes the step to further hits while the delayed
 * base-class Finish is pending.
 */
#include "game/levels/Amanda/AmandaStepChisel.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/monster/MonsterStepHelpers.h"
#include "game/framework/ui/Helpers.h"

ENGINE_REGISTER_COMPONENT(AmandaStepChisel)

using H = MonsterStepHelpers;

namespace {
constexpr float kFall = 1000;
constexpr float kFallDuration = 0.5f;
constexpr float kProgressPerClump = 5;
constexpr float kTutorialPass = 1.0f;
}  // namespace

AmandaStepChisel::SoilInfo::SoilInfo(engine::RectTransform* rectTransform)
    : RectTransform(rectTransform), Hp(engine::Random::Range(1, 6)) {}

void AmandaStepChisel::SoilInfo::TakeDamage() {
    // With Hp 3, the first two hits leave 2 and 1 and return here; the third reaches 0 and drops
    // the clump.
    if (--Hp > 0) return;
    // Set before the fall begins, so a clump still in the air takes no more hits and already
    // counts as done.
    IsDropped = true;
    engine::RectTransform* rt = RectTransform.Get();
    if (!rt) return;
    // The tween ends half a second later, when the clump may be gone; the Ref is checked before it
    // is used.
    engine::Ref<engine::RectTransform> soil(rt);
    engine::Tween::AnchorPosY(rt, rt->anchoredPosition().y - kFall, kFallDuration).OnComplete([soil] {
        if (engine::RectTransform* s = soil.Get()) s->GetNode().SetActive(false);
    });
}

void AmandaStepChisel::CheckFields(std::vector<std::pair<std::string, std::string>>& problems) const {
    if (!HasSoils()) problems.emplace_back("_soils", "the chisel needs at least one clump of soil");
}

void AmandaStepChisel::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_handTutorial", _handTutorial);
    v.Field("_tutorialBegin", _tutorialBegin);
    v.Field("_tutorialTarget", _tutorialTarget);
    v.Field("_chisel", _chisel);
    v.Field("_chiselHitpoint", _chiselHitpoint);
    v.Field("_soils", _soils);
}

void AmandaStepChisel::Start() {
    // Cleared first, so running Start again replaces the clumps with fresh hit points and does not
    // add them twice.
    _soilInfoList.clear();
    for (const auto& soil : _soils) _soilInfoList.emplace_back(soil.Get());
    H::SetShown(_chisel.Get(), false);
    _chiselSoundLength = H::ClipLength(AudioType::Amanda_Whoosh);
    _hand.SetHand(_handTutorial.Get());
}

void AmandaStepChisel::OnEnable() {
    if (UIDragAndDrop* chisel = _chisel.Get()) {
        chisel->OnPickup.Add(this, &AmandaStepChisel::OnPickupChisel);
        chisel->OnDragging.Add(this, &AmandaStepChisel::OnDraggingChisel);
        chisel->OnDrop.Add(this, &AmandaStepChisel::OnDropChisel);
    }
}

void AmandaStepChisel::OnDisable() {
    if (UIDragAndDrop* chisel = _chisel.Get()) {
        chisel->OnPickup.Remove(this, &AmandaStepChisel::OnPickupChisel);
        chisel->OnDragging.Remove(this, &AmandaStepChisel::OnDraggingChisel);
        chisel->OnDrop.Remove(this, &AmandaStepChisel::OnDropChisel);
    }
}

void AmandaStepChisel::Begin() {
    // The hint's end points are read here once; each later replay after a drop uses these stored
    // positions.
    _tutorialBeginPos = H::WorldPos(_tutorialBegin.Get());
    _tutorialTargetPos = H::WorldPos(_tutorialTarget.Get());
    GrellTransformStepController::Begin();
    PlayHandTutorialAnimation();
    H::SetShown(_chisel.Get(), true);
    if (_soilInfoList.empty()) {
        engine::Log::Error("AmandaStepChisel: no clumps of soil on " + Path() +
                           "; the step finishes at once");
        // With an empty list the loop in CheckFinish finds nothing intact, so this call goes
        // straight on to Finish.
        CheckFinish();
    }
}

void AmandaStepChisel::PlayHandTutorialAnimation() {
    _hand.Show(_tutorialBeginPos, _tutorialTargetPos, kTutorialPass, engine::Ease::Linear,
               engine::LoopType::Yoyo);
}

// The hint gives way while the player holds the chisel and returns on the drop.
void AmandaStepChisel::OnPickupChisel() {
    _hand.Hide();
}

void AmandaStepChisel::OnDropChisel() {
    PlayHandTutorialAnimation();
}

void AmandaStepChisel::OnDraggingChisel(engine::Vector2 /*position*/) {
    if (_finishing) return;
    engine::RectTransform* edge = _chiselHitpoint.Get();
    for (SoilInfo& soil : _soilInfoList) {
        // A hit in this same pass may have finished the step, so the flag is checked again for
        // each clump.
        if (_finishing) return;
        // One event can hit several clumps if they overlap under the edge; fallen ones are passed
        // over.
        if (soil.IsDropped || !Helpers::CheckIsPivotInside(edge, soil.RectTransform.Get())) continue;
        PlaySound();
        HitSoil(soil);
    }
}

void AmandaStepChisel::PlaySound() {
    _whoosh.Tick(engine::Time::time());
}

void AmandaStepChisel::HitSoil(SoilInfo& soil) {
    if (soil.IsDropped) return;
    soil.TakeDamage();
    // Credits a clump on the hit that drops it. With three clumps the bar gains 5 for each, and
    // the last then takes it to 100 through CheckFinish.
    if (soil.IsDropped) SetProgress(Progress() + kProgressPerClump);
    CheckFinish();
}

void AmandaStepChisel::CheckFinish() {
    for (const SoilInfo& soil : _soilInfoList)
        if (!soil.IsDropped) return;
    SetProgress(100);
    Finish();
}

void AmandaStepChisel::Finish() {
    // Finish can be reached more than once, for instance by a skip during the delay; the flag lets
    // the first call alone schedule the end.
    if (_finishing) return;
    _finishing = true;
    SetProgress(100);
    H::SetShown(_chisel.Get(), false);
    _hand.Hide();
    // The base class is told after the delay, so the last clump, which falls for 0.5 s, has landed
    // by then.
    H::Delay(this, kFinishDelay, [this] { GrellTransformStepController::Finish(); });
}
