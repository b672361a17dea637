/*
 * Runs a sawing step in which the teeth report their own completion and the controller only opens
 * and closes the conditions for it. StartStep connects the saw's press, drag and release and every
 * tooth's OnCompleteScratch; Play then brings in the saw and the tray. Pressing turns the teeth's
 * card input on and releasing turns it off, while dragging affects just the character's animation.
 * _toothList doubles as the count of teeth left: OnToothDone removes from it and completes the
 * step once it is empty.
 */
#include "game/levels/Yellow_2/ChainSawStepController.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/BuiltTreeChecks.h"
#include "game/core/dragface/ScratchCards.h"

namespace MorviTransform::Yellow_2::ChainSawStep {

ENGINE_REGISTER_COMPONENT(ChainSawStepController)

void ChainSawStepController::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_sawStartSound", _sawStartSound);
    v.Field("_sawLoopSound", _sawLoopSound);
    v.Field("_chainSaw", _chainSaw);
    v.Field("_rectTray", _rectTray);
    v.Field("_tfTray", _tfTray);
    v.Field("_rectMouth", _rectMouth);
    v.Field("_toothList", _toothList);
}

void ChainSawStepController::CheckFields(std::vector<std::pair<std::string, std::string>>& problems) const {
    if (_toothList.empty()) problems.emplace_back("_toothList", "holds no tooth: the step could never end");
}

bool ChainSawStepController::SawSoundsShareAController() const {
    auto controllerOf = [](const engine::Ref<MorviSound>& sound) -> const SoundController* {
        return sound ? sound->GetNode().GetComponentInParent<SoundController>() : nullptr;
    };
    const SoundController* start = controllerOf(_sawStartSound);
    // Testing start first keeps two sounds without a controller from counting as sharing one,
    // since null would equal null.
    return start && start == controllerOf(_sawLoopSound);
}

namespace {

// A sound controller plays one clip at a time: the loop started right after the start sound on
// the same controller would cut it off before it is heard. The references are resolved only in
// the built tree, so this is a check of the built template.
void CheckSawSounds(const engine::Node& root, engine::BuiltTreeFaults& faults) {
    for (const ChainSawStepController* step : root.GetComponentsInChildren<ChainSawStepController>(true))
        if (step->SawSoundsShareAController())
            faults.Add(step->GetNode(), ChainSawStepController::kTypeName, "_sawLoopSound",
                       "plays on the start sound's controller; give each its own");
}

}  // namespace

ENGINE_REGISTER_BUILT_CHECK(Yellow2SawSounds, &CheckSawSounds)

void ChainSawStepController::DeclarePlays(SkeletonPlays& plays) const {
    DragInterfaceStep::DeclarePlays(plays);
    // The names SetCharacter is given in OnDrag, OnEnd and CompleteStep; a new animation used
    // there belongs in this list too.
    plays.Animations({"Step_1", "Step_1_idle"});
}

void ChainSawStepController::StartStep() {
    DragInterfaceStep::StartStep();
    SubcribeChainSawEvent();
    SubcribeCompleteScratch();
}

void ChainSawStepController::SubcribeChainSawEvent() {
    if (_chainSaw)
        _chainSaw->SetCallbackWithAction([this] { OnBegin(); }, [this] { OnDrag(); }, [this] { OnEnd(); });
}

void ChainSawStepController::SubcribeCompleteScratch() {
    for (const auto& tooth : _toothList) {
        if (!tooth) continue;
        // The handler keeps its own Ref, because OnToothDone later erases the list entry that the
        // loop variable refers to.
        engine::Ref<Tooth> ref = tooth;
        tooth->OnCompleteScratch.Add([this, ref] { engine::StartTask(this, OnToothDone(ref)); }, this);
    }
}

void ChainSawStepController::Play() {
    EnterTool(_chainSaw.Get(), [this] {
        SetLineTutorials(true);
        SetupHand();
    });
    if (_rectTray) {
        _rectTray->GetNode().SetActive(true);
        SlideIn(_rectTray.Get(), nullptr, MoveDirection::Right, kTrayOffset);
    }
}

void ChainSawStepController::SetLineTutorials(bool shown) {
    for (const auto& tooth : _toothList)
        if (tooth && tooth->GoLineTutorial()) tooth->GoLineTutorial()->SetActive(shown);
}

void ChainSawStepController::SetTeethInput(bool on) {
    for (const auto& tooth : _toothList)
        if (tooth) ScratchCards::SetInput(tooth->ScratchTooth(), on);
}

void ChainSawStepController::OnBegin() {
    HideHand();
    SetLineTutorials(false);
    PlaySound(_sawStartSound);
    PlaySound(_sawLoopSound);
    if (_chainSaw) _chainSaw->UseChainSaw();
    // Cards take input only from here until OnEnd or the end of the step, so a tooth cannot be
    // scratched without holding the saw.
    SetTeethInput(true);
}

void ChainSawStepController::OnDrag() {
    HideHand();
    // The character changes only when the blade crosses the mouth's edge, not on each drag frame,
    // which would keep restarting the loop. For frames out, in, in, out, "Step_1" is set on the
    // second and "Step_1_idle" on the fourth.
    const bool atMouth = Hits(_chainSaw ? _chainSaw->RectDetect() : nullptr, _rectMouth.Get());
    if (atMouth && !_isChainsawTouchingTooth) {
        _isChainsawTouchingTooth = true;
        SetCharacter("Step_1", true);
    } else if (!atMouth && _isChainsawTouchingTooth) {
        _isChainsawTouchingTooth = false;
        SetCharacter("Step_1_idle", true);
    }
}

void ChainSawStepController::OnEnd() {
    StopSawSounds();
    SetCharacter("Step_1_idle", true);
    if (_chainSaw) {
        _chainSaw->ReleaseChainSaw();
        _chainSaw->ResetPosition(true, nullptr);
    }
    SetTeethInput(false);
}

// The Ref is passed by value so that the coroutine holds its own copy, whatever happens to the
// list entry or the caller's variable.
engine::Task ChainSawStepController::OnToothDone(engine::Ref<Tooth> tooth) {
    if (!tooth) co_return;
    if (_tfTray) {
        tooth->GetNode().SetParent(&_tfTray->GetNode(), true);
        tooth->DropTeeth(_tfTray.Get());
    }
    // Removes every entry equal to this tooth, so a tooth listed twice does not keep the step
    // open. With three different teeth the first two calls return below and the third goes on to
    // the delay.
    _toothList.erase(std::remove(_toothList.begin(), _toothList.end(), tooth), _toothList.end());
    if (!_toothList.empty()) co_return;
    co_await Wait(kCompleteDelay);
    CompleteStep();
}

void ChainSawStepController::StopSawSounds() {
    StopSound(_sawStartSound);
    StopSound(_sawLoopSound);
}

void ChainSawStepController::CompleteStep() {
    // The saw and the tray must be sent out once only, so a repeated call stops here.
    if (IsStepCompleted()) return;
    if (_chainSaw) {
        // Taken from the player first, so hiding it raises no release.
        _chainSaw->SetActiveDrag(false);
        // With the callbacks gone, OnEnd cannot glide the saw home against the exit. What OnEnd
        // would have done is therefore repeated in this method: the saw's idle, the character's
        // idle and stopping the sounds.
        _chainSaw->RemoveAllEvent();
        _chainSaw->GetNode().SetActive(false);
        _chainSaw->ReleaseChainSaw();
        LeaveTool(_chainSaw.Get());
    }
    if (_rectTray) {
        // The exit callback holds its own Ref to the tray and does not use the controller.
        engine::Ref<engine::RectTransform> tray = _rectTray;
        LeaveTool(_rectTray.Get(), MoveDirection::Left, kLeaveOffset, [tray] {
            if (tray) tray->GetNode().SetActive(false);
        });
    }
    SetCharacter("Step_1_idle", true);
    StopSawSounds();
    DragInterfaceStep::CompleteStep();
}

void ChainSawStepController::OnDisable() {
    DragInterfaceStep::OnDisable();
    // Silences the saw when the step is disabled in mid-cut, without relying on a release.
    StopSawSounds();
}

}  // namespace MorviTransform::Yellow_2::ChainSawStep
