#pragma once
// MorviTransform::PliersWireStep<PliersT>: the wire step, WireCarryStep's carried form with pliers
// (_pliers, a PliersT with ClosePliers, OpenPliers and RectPliersHead, the head that grips). The
// pliers slide in; they close on a taken wire and open on its connection, where the level's
// OnWireConnectedReaction plays on the character. After the last connection the sparks
// (_goElectricList) go, the level's OnWiresDone runs, and the pliers leave (Left, kLeaveOffset)
// and hide. A level's class adds its reaction, its fields and its declared plays.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "game/core/dragface/WireCarryStep.h"

namespace MorviTransform {

template <class PliersT>
class PliersWireStep : public WireCarryStep {
public:
    // WireCarryStep's fields, _pliers and _goElectricList.
    void Fields(engine::FieldVisitor& v) override {
        WireCarryStep::Fields(v);
        v.Field("_pliers", _pliers);
        v.Field("_goElectricList", _goElectricList);
    }
    void StartStep() override {
        WireCarryStep::StartStep();
        SubscribeCarryTool();
    }
    void Play() override { EnterCarryTool(); }
    void CompleteStep() override {
        if (IsStepCompleted()) return;
        for (const auto& go : _goElectricList)
            if (go) go->SetActive(false);
        OnWiresDone();
        if (_pliers) {
            _pliers->SetActiveDrag(false);
            _pliers->RemoveAllEvent();
            LeaveTool(_pliers.Get(), MoveDirection::Left, kLeaveOffset,
                      [tool = engine::Ref<PliersT>(_pliers)] {
                          if (tool) tool->GetNode().SetActive(false);
                      });
        }
        WireCarryStep::CompleteStep();
    }

protected:
    RyxDrag::DragByInterface* CarryTool() const override { return _pliers.Get(); }
    engine::RectTransform* CarryHead() const override {
        return _pliers ? _pliers->RectPliersHead() : nullptr;
    }
    void OnWireTaken() override {
        if (_pliers) _pliers->ClosePliers();
    }
    void OnWireConnected() override {
        if (_pliers) _pliers->OpenPliers();
        OnWireConnectedReaction();
    }
    // The character's reaction to each connection.
    virtual void OnWireConnectedReaction() = 0;
    // After the last connection, before the pliers leave.
    virtual void OnWiresDone() {}

    engine::Ref<PliersT> _pliers;
    std::vector<engine::Ref<engine::Node>> _goElectricList;
};

}  // namespace MorviTransform
