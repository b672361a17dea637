/*
 * Runs a cycle: Update finds the overlap, HitTarget hides the bag and starts the cream, and
 * OnCreamComplete advances the index and calls Appear, after which OnAppearComplete shows the next
 * target. _currentTargetIndex selects the target, the hint and both animation names, while
 * _isPiping blocks another hit until the cream ends. An index of 5 means that all spots are done,
 * and Update then returns at once.
 */
#include "game/levels/Red/PastryBag.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/drag/ItemHelper.h"
#include "game/shell/audio/VibrationManager.h"

namespace MorviTransform::Red {

ENGINE_REGISTER_COMPONENT(PastryBag)

using SpineHelper::SpineHelper;

namespace {
// Both tables are indexed by spot, and entry i of the second follows entry i of the first, so they
// have to stay in the same order.
const char* const kCreamAnimations[PastryBag::kTargetCount] = {"cream1", "cream2", "cream3", "cream4",
                                                               "cream5"};
const char* const kAfterCreamAnimations[PastryBag::kTargetCount] = {"idle11", "idle12", "idle13", "idle14",
                                                                    "idle15"};

int ClampIndex(int index) {
    // Keeps the lookup inside the tables: -1 gives 0 and 7 gives 4.
    return index < 0 ? 0 : (index >= PastryBag::kTargetCount ? PastryBag::kTargetCount - 1 : index);
}
}  // namespace

const char* PastryBag::CreamAnimation(int index) {
    return kCreamAnimations[ClampIndex(index)];
}

const char* PastryBag::AfterCreamAnimation(int index) {
    return kAfterCreamAnimations[ClampIndex(index)];
}

void PastryBag::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_soundController", _soundController);
    v.Field("_skeletonGraphic", _skeletonGraphic);
    v.Field("_tutorialHand", _tutorialHand);
    v.Field("_targets", _targets);
    v.Field("_targetTutorials", _targetTutorials);
    v.Field("_currentTargetIndex", _currentTargetIndex, 0);
}

engine::RectTransform* PastryBag::Target(int index) const {
    // Out-of-range indexes give null, and callers skip a null target. With five targets, index 4
    // is the last valid one and 5 gives null.
    return index >= 0 && index < static_cast<int>(_targets.size()) ? _targets[index].Get() : nullptr;
}

engine::RectTransform* PastryBag::TargetTutorial(int index) const {
    return index >= 0 && index < static_cast<int>(_targetTutorials.size()) ? _targetTutorials[index].Get()
                                                                           : nullptr;
}

void PastryBag::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    engine::RectTransform* target = Target(_currentTargetIndex);
    if (target) target->GetNode().SetActive(true);
    if (engine::RectTransform* hint = TargetTutorial(_currentTargetIndex)) hint->GetNode().SetActive(true);
    if (_tutorialHand) {
        // The target changes every round, so the hand is aimed again before it is shown.
        _tutorialHand->SetEndPoint(target);
        _tutorialHand->Show();
    }
}

void PastryBag::OnPickedUp() {
    DraggableTool::OnPickedUp();
    if (engine::RectTransform* hint = TargetTutorial(_currentTargetIndex)) hint->GetNode().SetActive(false);
    if (_tutorialHand) _tutorialHand->Hide();
}

void PastryBag::Update() {
    if (_isPiping || _currentTargetIndex >= kTargetCount) return;
    engine::RectTransform* target = Target(_currentTargetIndex);
    if (!target || !ItemHelper::IsOverlapping(&Transform(), target, true)) return;
    HitTarget(_currentTargetIndex);
}

void PastryBag::HitTarget(int index) {
    // Set first and cleared in OnCreamComplete, so Update cannot start a second cream for the same
    // spot.
    _isPiping = true;
    if (engine::RectTransform* target = Target(index)) target->GetNode().SetActive(false);
    if (engine::RectTransform* hint = TargetTutorial(index)) hint->GetNode().SetActive(false);
    if (_tutorialHand) _tutorialHand->Hide();
    GetNode().SetActive(false);
    if (_soundController) _soundController->Play("Pastry");
    engine::TrackEntry entry =
        SpineHelper::SetAnimation(_skeletonGraphic.Get(), CreamAnimation(index), false);
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnEvent(
        entry,
        [](const std::string& name) {
            if (name != "cream") return;
            if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(100);
        },
        this);
    // Without an entry no completion would ever arrive, and the bag would stay hidden with
    // _isPiping set. The spot is therefore completed at once.
    if (!entry) {
        OnCreamComplete(index);
        return;
    }
    SpineHelper::OnComplete(
        entry, [this, index] { OnCreamComplete(index); }, this);
}

void PastryBag::OnCreamComplete(int index) {
    // Lets each spot complete once: when spot 2 is done the index is 3, so a repeated call with 2
    // returns here and cannot skip a spot.
    if (_currentTargetIndex != index) return;
    _isPiping = false;
    _currentTargetIndex = index + 1;
    // True for index 4 (4 >= 5 - 1). The same value is the loop argument below, so only the last
    // idle loops.
    const bool last = index >= kTargetCount - 1;
    engine::TrackEntry entry =
        SpineHelper::SetAnimation(_skeletonGraphic.Get(), AfterCreamAnimation(index), last);
    if (entry) entry->SetMixDuration(0);
    if (last) {
        Completed.Raise();
        return;
    }
    // Comes before Appear, so the bag slides in from its rest position and not from the spot it
    // has just filled.
    if (_dragDropController) _dragDropController->BackToDefaultPosition();
    Appear();
}

void PastryBag::DeclarePlays(SkeletonPlays& plays) const {
    // Uses the same lookups as the playing code, so the declared names cannot drift from the
    // played ones.
    for (int i = 0; i < kTargetCount; ++i)
        plays.Animation(CreamAnimation(i)).Animation(AfterCreamAnimation(i));
    plays.Events({"cream"});
}
}  // namespace MorviTransform::Red
