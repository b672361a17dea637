#pragma once
// MorviTransform::PlugChargeStep<PlugT>: the electric step, PlugInStep's plug form with a charge.
// The source comes in from the left (direction Right) with its cable; the plug (_plug, a PlugT with
// a head, GOHead) pushed into the port hides its head and charges the character: "power_adapter"
// once, then the level's charged loop, the progress bar rising 0 -> 100 over exactly the charge
// animation's length with the electric sound; then the plug comes out, the source leaves and the
// step completes. A level's class names the charged loop and registers itself.

#include <string>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "game/core/dragface/PlugInStep.h"

namespace MorviTransform {

template <class PlugT>
class PlugChargeStep : public PlugInStep {
public:
    static constexpr const char* kChargeAnimation = "power_adapter";

    // PlugInStep's fields and _plug.
    void Fields(engine::FieldVisitor& v) override {
        PlugInStep::Fields(v);
        v.Field("_plug", _plug);
    }
    void DeclarePlays(SkeletonPlays& plays) const override {
        PlugInStep::DeclarePlays(plays);
        plays.Animation(kChargeAnimation).Animation(_chargedLoop);
    }
    void StartStep() override {
        PlugInStep::StartStep();
        SubscribePlugTool();
    }
    void Play() override { EnterPlugSource(MoveDirection::Right); }
    void CompleteStep() override {
        if (IsStepCompleted()) return;
        UnplugAndLeave();
        PlugInStep::CompleteStep();
    }

protected:
    explicit PlugChargeStep(std::string chargedLoop) : _chargedLoop(std::move(chargedLoop)) {}

    RyxDrag::DragByInterface* PlugTool() const override { return _plug.Get(); }
    void OnPlugIn() override {
        if (_plug)
            if (engine::Node* head = _plug->GOHead()) head->SetActive(false);
    }
    void OnPlugged() override {
        Charge(kChargeAnimation, _chargedLoop, [this] { CompleteStep(); });
    }

    engine::Ref<PlugT> _plug;

private:
    std::string _chargedLoop;
};

}  // namespace MorviTransform
