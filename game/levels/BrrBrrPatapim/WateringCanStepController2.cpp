/*
 * Adds a leaf-placing phase after the maze. PerformAfterMaze starts a routine that waits and
 * slides the tray in, its arrival makes the leaves draggable, and each drag is tested against the
 * holder. _currentLeafDone counts the placed leaves; the last one sends the tray away and shows
 * the offer.
 */
#include "game/levels/BrrBrrPatapim/WateringCanStepController2.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace MorviTransform::BrrBrrPatapim::WateringCanStep {

ENGINE_REGISTER_COMPONENT(WateringCanStepController2)

void WateringCanStepController2::Fields(engine::FieldVisitor& v) {
    WateringCanStepController::Fields(v);
    v.Field("_leafList", _leafList);
    v.Field("_rectTray", _rectTray);
    v.Field("_leafHolder", _leafHolder);
}

void WateringCanStepController2::CheckWiring(
    const engine::Node& root, std::vector<std::pair<std::string, std::string>>& problems) const {
    WateringCanStepController::CheckWiring(root, problems);
    // A missing holder matters only when there are leaves, and the return keeps the comparison
    // below from reading through an empty reference.
    if (!_leafHolder) {
        if (!_leafList.empty()) problems.emplace_back("_leafHolder", "the leaves need a holder");
        return;
    }
    // Equal numbers pass: 3 places for 4 leaves is reported, 4 for 4 is not.
    if (_leafHolder->PlacesLeft() < _leafList.size())
        problems.emplace_back("_leafHolder",
                              "needs a place for every leaf: " + std::to_string(_leafHolder->PlacesLeft()) +
                                  " places for " + std::to_string(_leafList.size()) + " leaves");
}

void WateringCanStepController2::PerformAfterMaze() {
    engine::StartTask(this, TrayRoutine());
}

engine::Task WateringCanStepController2::TrayRoutine() {
    co_await Wait(kTrayDelay);
    if (!_rectTray) {
        engine::Log::Error("WateringCanStepController2: no tray, the leaves cannot be placed");
        co_return;
    }
    _rectTray->GetNode().SetActive(true);
    // The callback holds a reference and tests it, so an arrival after the controller is gone does
    // nothing.
    SlideIn(
        _rectTray.Get(),
        [self = engine::Ref<WateringCanStepController2>(this)] {
            if (self) self->OnTrayArrived();
        },
        MoveDirection::Left, kTrayOffset);
}

void WateringCanStepController2::OnTrayArrived() {
    for (const auto& ref : _leafList) {
        Leaf* leaf = ref.Get();
        if (!leaf) continue;
        // Taken once the tray has stopped, so a leaf that misses returns to its spot on the
        // resting tray, not to a point along the slide.
        leaf->SetInitPosition();
        leaf->SetActiveDrag(true);
        leaf->SetCallbackWithAction(
            nullptr, [this, leaf] { OnLeafDrag(leaf); }, [leaf] { leaf->ResetPosition(true, nullptr); });
    }
}

void WateringCanStepController2::OnLeafDrag(Leaf* leaf) {
    if (!leaf || !_leafHolder) return;
    engine::RectTransform* place = _leafHolder->GetPos();
    if (!Hits(leaf->RectDetect(), _leafHolder->RectDetect())) return;
    if (!place) {
        // Outside what the checked template allows: the leaf stays the player's and goes back.
        engine::Log::Error("WateringCanStepController2: no free place left on the holder for " +
                           leaf->Name());
        return;
    }
    // Claimed at once, so the next leaf gets the following place.
    _leafHolder->RemovePos(place);
    leaf->SetActiveDrag(false);
    // Drops the callback that sends the leaf back, which would otherwise pull a placed leaf off
    // the holder.
    leaf->RemoveAllEvent();
    // Ends a move still running on the leaf, such as a return from an earlier miss, before the new
    // one starts.
    engine::Tween::Kill(&leaf->Transform());
    // Parenting comes before the tween because its target (0, 0) is relative to the new parent.
    leaf->GetNode().SetParent(&place->GetNode(), true);
    engine::Tween::AnchorPos(&leaf->Transform(), engine::Vector2(0, 0), kLeafTime);
    _currentLeafDone += 1;
    // With 4 leaves, counts 1 to 3 stop here and the fourth goes on.
    if (_currentLeafDone < static_cast<float>(_leafList.size())) return;
    if (_rectTray)
        LeaveTool(_rectTray.Get(), MoveDirection::Left, kTrayOffset, [tray = _rectTray] {
            if (tray) tray->GetNode().SetActive(false);
        });
    ShowOffer();
}

void WateringCanStepController2::ReleaseLeaves() {
    for (const auto& leaf : _leafList)
        if (leaf) leaf->RemoveAllEvent();
}

void WateringCanStepController2::OnDestroy() {
    // The drag callbacks capture this controller, so they are removed before it goes away.
    ReleaseLeaves();
    WateringCanStepController::OnDestroy();
}

}  // namespace MorviTransform::BrrBrrPatapim::WateringCanStep
