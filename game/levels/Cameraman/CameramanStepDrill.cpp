/*
 * Turns drag events on a tool into damage on a set of parts and ends the step when the last part
 * falls. Init builds the runtime part list from the wired rects and has to run before Begin, which
 * treats an empty list as a fault. From OnDraggingDrill a hit passes through CheckWaterTankParts
 * and OnDrillHitPart to TakeDamage, and the share of dropped parts becomes the progress. Once
 * _completed is set, further drag events do nothing.
 */
#include "game/levels/Cameraman/CameramanStepDrill.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/monster/MonsterStepHelpers.h"
#include "game/framework/ui/Helpers.h"

ENGINE_REGISTER_COMPONENT(CameramanStepDrill)

using H = MonsterStepHelpers;

namespace {
constexpr float kPartFall = 1000;
constexpr float kLidFall = 2000;
constexpr float kFallDuration = 0.5f;
constexpr float kTutorialPass = 1.5f;
constexpr float kPunchDuration = 0.4f;
constexpr int kPunchLoops = 4;
constexpr int kFxLoops = 3;
}  // namespace

CameramanStepDrill::WaterTankPartInfo::WaterTankPartInfo(engine::RectTransform* rectTransform)
    : RectTransform(rectTransform), Hp(engine::Random::Range(6, 10)) {}

// Takes one hit and lets the part fall when none are left. A part that starts with 6 stays up for
// five calls and drops on the sixth.
void CameramanStepDrill::WaterTankPartInfo::TakeDamage(engine::RectTransform* droppedPartContainer) {
    if (--Hp > 0) return;
    // Set before the null check, so a part whose rect is gone still counts as dropped in the
    // progress.
    IsDropped = true;
    engine::RectTransform* rt = RectTransform.Get();
    if (!rt) return;
    if (droppedPartContainer) {
        // Reparenting comes before anchoredPosition is read below, so the fall is measured from
        // the part's position under its new parent.
        rt->GetNode().SetParent(&droppedPartContainer->GetNode());
        rt->GetNode().SetAsLastSibling();
    }
    // The callback holds a Ref to the rect and not this object, because Init clears the vector
    // that owns the part infos.
    engine::Ref<engine::RectTransform> part(rt);
    engine::Tween::AnchorPosY(rt, rt->anchoredPosition().y - kPartFall, kFallDuration).OnComplete([part] {
        if (engine::RectTransform* p = part.Get()) p->GetNode().SetActive(false);
    });
}

// Looks at the wired rect list through HasParts, not at the runtime list, so the check does not
// depend on Init having run.
void CameramanStepDrill::CheckFields(std::vector<std::pair<std::string, std::string>>& problems) const {
    if (!HasParts())
        problems.emplace_back("_waterTankPartRects", "the drill needs at least one water tank part");
}

void CameramanStepDrill::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_drill", _drill);
    v.Field("_drillHitPoint", _drillHitPoint);
    v.Field("_drillFx", _drillFx);
    v.Field("_toilet", _toilet);
    v.Field("_intactWaterTank", _intactWaterTank);
    v.Field("_brokenWaterTank", _brokenWaterTank);
    v.Field("_waterTankPartRects", _waterTankPartRects);
    v.Field("_droppedPartContainer", _droppedPartContainer);
    v.Field("_lid", _lid);
    v.Field("_oldFlushButton", _oldFlushButton);
    v.Field("_tutorialHand", _tutorialHand);
}

void CameramanStepDrill::OnEnable() {
    if (UIDragAndDrop* drill = _drill.Get()) {
        drill->OnPickup.Add(this, &CameramanStepDrill::OnPickupDrill);
        drill->OnDragging.Add(this, &CameramanStepDrill::OnDraggingDrill);
        drill->OnDrop.Add(this, &CameramanStepDrill::OnDropDrill);
    }
}

void CameramanStepDrill::OnDisable() {
    if (UIDragAndDrop* drill = _drill.Get()) {
        drill->OnPickup.Remove(this, &CameramanStepDrill::OnPickupDrill);
        drill->OnDragging.Remove(this, &CameramanStepDrill::OnDraggingDrill);
        drill->OnDrop.Remove(this, &CameramanStepDrill::OnDropDrill);
    }
}

void CameramanStepDrill::Init(engine::SkeletonView* monsterSpine) {
    GrellTransformStepController::Init(monsterSpine);
    // Cleared first so that a repeated Init does not double the parts; each one also gets fresh
    // hit points.
    _waterTankPartsInfo.clear();
    for (const auto& rect : _waterTankPartRects) _waterTankPartsInfo.emplace_back(rect.Get());
    // Both ends of the hand's path are read once here, so after a drop elsewhere the hand still
    // starts from where the drill stood at Init.
    if (UIDragAndDrop* drill = _drill.Get()) _tutorialStartedPosition = H::WorldPos(&drill->Transform());
    _tutorialEndPosition = H::WorldPos(_brokenWaterTank.Get());
    _drillSoundLength = H::ClipLength(AudioType::Cameraman_Drilling);
    _hand.SetHand(_tutorialHand.Get());
}

void CameramanStepDrill::Begin() {
    GrellTransformStepController::Begin();
    H::PlayAnimation(this, "7");
    H::SetShown(_intactWaterTank.Get(), true);
    H::SetShown(_drill.Get(), true);
    H::SetShown(_lid.Get(), true);
    H::SetShown(_toilet.Get(), true);
    H::SetShown(_oldFlushButton.Get(), false);
    SetProgress(0);
    PlayTutorial();
    // Progress only moves when a part is hit, so with an empty list nothing else could end the
    // step. The tutorial started just above is stopped again by OnDrillComplete.
    if (_waterTankPartsInfo.empty()) {
        engine::Log::Error("CameramanStepDrill: no water tank parts on " + Path() +
                           "; the step finishes at once");
        OnDrillComplete();
    }
}

void CameramanStepDrill::PlayTutorial() {
    _hand.Show(_tutorialStartedPosition, _tutorialEndPosition, kTutorialPass, engine::Ease::OutQuad);
}

void CameramanStepDrill::StopTutorial() {
    _hand.Hide();
}

void CameramanStepDrill::OnPickupDrill() {
    StopTutorial();
    // Starts the count at the full clip length, so the first drag event over the tank plays the
    // sound at once instead of one clip later.
    _drillSoundPlayTimer = _drillSoundLength;
}

void CameramanStepDrill::OnDraggingDrill(engine::Vector2 /*position*/) {
    if (_completed) return;
    engine::RectTransform* tip = _drillHitPoint.Get();
    if (Helpers::CheckIsPivotInside(tip, _brokenWaterTank.Get())) {
        // Time is added only on drag events with the tip inside the tank, so the count stands
        // still while the drill is held motionless or moved elsewhere.
        _drillSoundPlayTimer += engine::Time::deltaTime();
        if (_drillSoundPlayTimer >= _drillSoundLength) {
            _drillSoundPlayTimer = 0;
            // The clip length is in seconds and the vibration in milliseconds: 1.2 s gives 1200.
            H::Vibrate(static_cast<int>(_drillSoundLength * 1000));
            H::PlaySound(AudioType::Cameraman_Drilling);
            if (UIDragAndDrop* drill = _drill.Get())
                engine::Tween::PunchScale(&drill->Transform(), {0, 0.1f, 0}, kPunchDuration, 10, 1)
                    .SetLoops(kPunchLoops);
            H::PlayFx(_drillFx.Get());
            engine::Ref<engine::UIParticleSystem> fx(_drillFx.Get());
            // One burst above and three repeats at the punch's own duration make four, as many as
            // the punch has loops.
            H::DelayLoops(this, kPunchDuration, kFxLoops, [fx] { H::PlayFx(fx.Get()); });
        }
    }
    // Runs on each drag event, outside the sound's timer, so damage depends on the number of drag
    // events and not on the clip length.
    CheckWaterTankParts();
}

void CameramanStepDrill::CheckWaterTankParts() {
    engine::RectTransform* tip = _drillHitPoint.Get();
    for (WaterTankPartInfo& part : _waterTankPartsInfo) {
        // Checked for each part because the hit on the previous one may have completed the step.
        if (_completed) return;
        if (part.IsDropped || !Helpers::CheckIsPivotInside(tip, part.RectTransform.Get())) continue;
        H::SetShown(_intactWaterTank.Get(), false);
        H::SetShown(_brokenWaterTank.Get(), true);
        OnDrillHitPart(part);
    }
}

void CameramanStepDrill::OnDrillHitPart(WaterTankPartInfo& part) {
    if (part.IsDropped) return;
    part.TakeDamage(_droppedPartContainer.Get());
    int dropped = 0;
    for (const WaterTankPartInfo& p : _waterTankPartsInfo) dropped += p.IsDropped ? 1 : 0;
    // The size cannot be zero, since a hit needs a part. With 4 parts the first fall gives 25, and
    // the last gives 4 / 4, exactly 1, so the test for 100 below is met without rounding error.
    SetProgress(static_cast<float>(dropped) / static_cast<float>(_waterTankPartsInfo.size()) * 100.0f);
    if (Progress() >= 100) OnDrillComplete();
}

void CameramanStepDrill::OnDrillComplete() {
    if (_completed) return;
    // Set before the rest so that a second call, or a drag event that still arrives, returns early
    // and Finish runs once.
    _completed = true;
    StopTutorial();
    if (UIDragAndDrop* drill = _drill.Get()) {
        engine::Tween::Kill(&drill->Transform());
        drill->GetNode().SetActive(false);
    }
    H::StopSound();
    if (engine::RectTransform* lid = _lid.Get()) {
        engine::Ref<engine::RectTransform> lidRef(lid);
        engine::Tween::AnchorPosY(lid, lid->anchoredPosition().y - kLidFall, kFallDuration)
            .OnComplete([lidRef] {
                if (engine::RectTransform* l = lidRef.Get()) l->GetNode().SetActive(false);
            });
    }
    // Needed for the step without parts, where Begin has just set the progress to 0.
    SetProgress(100);
    Finish();
}

void CameramanStepDrill::OnDropDrill() {
    PlayTutorial();
    H::StopSound();
    // Ends the punch loops that may still be running on the drill.
    if (UIDragAndDrop* drill = _drill.Get()) engine::Tween::Kill(&drill->Transform());
}

void CameramanStepDrill::DeclarePlays(SkeletonPlays& plays) const {
    GrellTransformStepController::DeclarePlays(plays);
    plays.Animations({"7"});
}
