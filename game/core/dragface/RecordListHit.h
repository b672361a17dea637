#pragma once
// MorviTransform::RecordListHit: the record-list hit step. The step holds an ordered list of
// records (plain structs filled in the level template, each with a target rectangle, where the
// tool settles and the character's action animation) and takes one record per hit:
//
//   Pick       the record the tool's rectangle hits: with InOrder only the first record of the
//              list counts (a later one is ignored even when the tool is over it); with AnyOrder
//              the first in list order that overlaps. At most one record per test; -1 for none.
//   SnapTo     takes the tool from the player (DragInterfaceStep::Snap: dragging off, callbacks
//              removed) and carries it to the record's settle point in 0.2 s, scaling it and
//              turning it to a z angle at the same time where given; then the step's action.
//   Take       moves the record from the list to the end of the done list (cleaning order) and
//              tells whether records remain.
//   MoveToEnd  after the action, carries the (hidden) tool to the record's end point over the
//              given time (0: it lands at the next tween update); `then` runs on landing.
//   GiveBack   hands the tool back for the next record: shown, turned back to a rest z angle
//              where given (0.2 s), and glided home with ResetPosition(true).
//
// RecordListHitStep (its own file) drives the whole in-order loop on these: hit, act, end, next.
//
// The step keeps which record is current (an index into its list) from the hit until the
// action animation of that record completes.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "game/core/dragface/DragInterfaceStep.h"

namespace MorviTransform {

class RecordListHit : public DragInterfaceStep {
    ENGINE_COMPONENT(RecordListHit, "MorviTransform.RecordListHit")
public:
    enum class Order { InOrder, AnyOrder };

    template <class Record, class RectOf>
    static int Pick(const engine::RectTransform* tool, const std::vector<Record>& records, Order order,
                    RectOf rectOf) {
        if (records.empty()) return -1;
        if (order == Order::InOrder) return Hits(tool, rectOf(records.front())) ? 0 : -1;
        return FirstHit(tool, records, rectOf);
    }

    template <class Record>
    static bool Take(std::vector<Record>& records, std::vector<Record>& done, std::size_t index) {
        if (index >= records.size()) return !records.empty();
        done.push_back(records[index]);
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(index));
        return !records.empty();
    }

protected:
    void SnapTo(RyxDrag::DragByInterface* tool, const engine::RectTransform* point,
                std::optional<float> scale, std::optional<float> angleZ, std::function<void()> then);
    void MoveToEnd(RyxDrag::DragByInterface* tool, const engine::RectTransform* end, float seconds,
                   std::function<void()> then);
    void GiveBack(RyxDrag::DragByInterface* tool, std::optional<float> restAngleZ);
};

}  // namespace MorviTransform
