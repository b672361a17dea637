#pragma once
// MorviTransform::WireCarryStep: the wire-and-plug step, carried form. A tool with a gripping
// head (pliers) takes loose wire ends one at a time and carries each to the place it belongs.
//
//   OnEnable          the base subscription, then 2 frames later every wire is drawn once
//                     (StartAllLineOneTime: calculating on, one frame later off).
//   EnterCarryTool    dragging off, the tool slides in; on arrival every wire's ring (and its
//                     CircleInLine, when it has one) shows, the hand, and the input blocker for
//                     _moveTime seconds.
//   drag              CheckPlug while a wire is held, else CheckLine.
//   CheckLine         the first wire in list order whose loose end the head hits is taken: pick
//                     sound, its CircleInLine and Thunder hidden, the wire redraws while its end
//                     follows the head, OnWireTaken.
//   CheckPlug         the head on the held wire's destination: ring hidden, pick sound, the end
//                     put on the destination, 2 frames later the wire stops redrawing; the wire
//                     leaves the list, OnWireConnected, and with none left OnAllWiresConnected.
//   end               ResetPosition(true); a held wire stays held and its end comes home with
//                     the head.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/core/lines/LineHandler.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform {

// One loose wire, filled in the level template. CircleInLine (a ring on the wire, shown with
// the rings) and Thunder (a spark) are optional markers that go when the wire is taken.
struct WireEnd {
    engine::Ref<Robot::UILine::LineHandler> LineHandler;
    engine::Ref<engine::RectTransform> RectPlugDestination;
    engine::Ref<engine::Node> CircleTutorial;
    engine::Ref<engine::Node> CircleInLine;
    engine::Ref<engine::Node> Thunder;

    void Fields(engine::FieldVisitor& v) {
        v.Field("LineHandler", LineHandler);
        v.Field("RectPlugDestination", RectPlugDestination);
        v.Field("CircleTutorial", CircleTutorial);
        v.Field("CircleInLine", CircleInLine);
        v.Field("Thunder", Thunder);
    }
};

class WireCarryStep : public DragInterfaceStep {
    ENGINE_COMPONENT(WireCarryStep, "MorviTransform.WireCarryStep")
public:
    static constexpr int kDrawFrames = 2;
    static constexpr int kStopFrames = 2;

    // _pluginSound, _lineInforList, _goPreventClick (and the hand's fields).
    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;

    bool IsHavingALine() const { return _isHavingALine; }
    const std::vector<WireEnd>& Wires() const { return _lineInforList; }
    const WireEnd* HeldWire() const { return _isHavingALine ? &_currentLineInfor : nullptr; }

protected:
    virtual RyxDrag::DragByInterface* CarryTool() const = 0;
    virtual engine::RectTransform* CarryHead() const = 0;
    virtual void OnWireTaken() {}
    virtual void OnWireConnected() {}
    virtual void OnAllWiresConnected() { CompleteStep(); }

    void EnterCarryTool(MoveDirection direction = MoveDirection::Left, float offset = kEnterOffset);
    // The tool's reset position and its callbacks.
    void SubscribeCarryTool();
    void CheckLine();
    void CheckPlug();

    engine::Ref<MorviSound> _pluginSound;
    std::vector<WireEnd> _lineInforList;
    engine::Ref<engine::Node> _goPreventClick;
    WireEnd _currentLineInfor;
    bool _isHavingALine = false;

private:
    engine::Task StartAllLineOneTime();
    engine::Task CarryReady();
    engine::Task StopUpdateLineHandler(engine::Ref<Robot::UILine::LineHandler> line);
    void OnCarryBegin();
    void OnCarryDrag();
    void OnCarryEnd();
};

}  // namespace MorviTransform
