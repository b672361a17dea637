/*
 * Lets a dragged tool pick up loose wire ends one by one and plug each into its destination.
 * _lineInforList holds the wires still to connect, and _currentLineInfor is a copy of the held
 * one, meaningful only while _isHavingALine is true. That flag sends each drag event to either
 * CheckLine or CheckPlug, so a single event cannot both take and plug a wire. EnterCarryTool does
 * not set the drag callbacks; SubscribeCarryTool has to be called for them.
 */
#include "game/core/dragface/WireCarryStep.h"

namespace MorviTransform {

void WireCarryStep::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_pluginSound", _pluginSound);
    v.Field("_lineInforList", _lineInforList);
    v.Field("_goPreventClick", _goPreventClick);
}

void WireCarryStep::OnEnable() {
    DragInterfaceStep::OnEnable();
    engine::StartTask(this, StartAllLineOneTime());
}

engine::Task WireCarryStep::StartAllLineOneTime() {
    for (int i = 0; i < kDrawFrames; ++i) co_await engine::NextFrame(this);
    // The wires taken since stay with their own calculation.
    std::vector<engine::Ref<Robot::UILine::LineHandler>> lines;
    // The started handlers are kept in a list of their own, because CheckPlug may erase entries
    // from _lineInforList during the frame wait below.
    for (const WireEnd& wire : _lineInforList)
        if (wire.LineHandler) {
            wire.LineHandler->StartCalculating();
            lines.push_back(wire.LineHandler);
        }
    co_await engine::NextFrame(this);
    for (const auto& line : lines)
        if (line && !(_isHavingALine && _currentLineInfor.LineHandler == line)) line->StopCalculating();
}

void WireCarryStep::SubscribeCarryTool() {
    RyxDrag::DragByInterface* tool = CarryTool();
    if (!tool) return;
    tool->SetInitPosition();
    tool->SetCallbackWithAction([this] { OnCarryBegin(); }, [this] { OnCarryDrag(); },
                                [this] { OnCarryEnd(); });
}

void WireCarryStep::EnterCarryTool(MoveDirection direction, float offset) {
    EnterTool(
        CarryTool(), [this] { engine::StartTask(this, CarryReady()); }, direction, offset);
}

engine::Task WireCarryStep::CarryReady() {
    if (RyxDrag::DragByInterface* tool = CarryTool()) {
        tool->SetActiveDrag(true);
        // Replaces the place SubscribeCarryTool may have stored before the slide-in, so the tool
        // returns to its arrival point.
        tool->SetInitPosition();
    }
    for (const WireEnd& wire : _lineInforList) {
        if (wire.CircleTutorial) wire.CircleTutorial->SetActive(true);
        if (wire.CircleInLine) wire.CircleInLine->SetActive(true);
    }
    SetupHand();
    if (_goPreventClick) _goPreventClick->SetActive(true);
    co_await Wait(_moveTime);
    if (_goPreventClick) _goPreventClick->SetActive(false);
}

void WireCarryStep::OnCarryBegin() {
    HideHand();
}

void WireCarryStep::OnCarryDrag() {
    HideHand();
    if (_isHavingALine)
        CheckPlug();
    else
        CheckLine();
}

void WireCarryStep::CheckLine() {
    engine::RectTransform* head = CarryHead();
    // Gives the index in _lineInforList, or a negative number when no wire end is hit.
    const int hit = FirstHit(head, _lineInforList, [](const WireEnd& wire) {
        return wire.LineHandler ? wire.LineHandler->TfPlugPosition() : nullptr;
    });
    if (hit < 0) return;
    PlaySound(_pluginSound);
    // A copy, not a reference: the entry stays in the list while the wire is held, and CheckPlug
    // can erase it without harming the held data.
    _currentLineInfor = _lineInforList[static_cast<std::size_t>(hit)];
    _isHavingALine = true;
    if (_currentLineInfor.CircleInLine) _currentLineInfor.CircleInLine->SetActive(false);
    if (_currentLineInfor.Thunder) _currentLineInfor.Thunder->SetActive(false);
    if (_currentLineInfor.LineHandler) {
        _currentLineInfor.LineHandler->StartCalculating();
        _currentLineInfor.LineHandler->UpdatePlugPosition(head);
    }
    OnWireTaken();
}

void WireCarryStep::CheckPlug() {
    if (!Hits(CarryHead(), _currentLineInfor.RectPlugDestination.Get())) return;
    if (_currentLineInfor.CircleTutorial) _currentLineInfor.CircleTutorial->SetActive(false);
    PlaySound(_pluginSound);
    if (Robot::UILine::LineHandler* line = _currentLineInfor.LineHandler.Get()) {
        // Updating stops before the end is placed, while calculation runs on for kStopFrames
        // frames so the line is still redrawn in its final position.
        line->StopUpdate();
        line->SetPlugPosition(_currentLineInfor.RectPlugDestination.Get());
        // The task takes its own reference, since _currentLineInfor is cleared below long before
        // the task finishes.
        engine::StartTask(this, StopUpdateLineHandler(_currentLineInfor.LineHandler));
    }
    for (auto it = _lineInforList.begin(); it != _lineInforList.end(); ++it)
        if (it->LineHandler == _currentLineInfor.LineHandler) {
            // Erasing invalidates the iterator, so the loop must end at once.
            _lineInforList.erase(it);
            break;
        }
    // Cleared before the hooks run, so OnWireConnected already sees no held wire and a shortened
    // list.
    _currentLineInfor = WireEnd{};
    _isHavingALine = false;
    OnWireConnected();
    if (_lineInforList.empty()) OnAllWiresConnected();
}

engine::Task WireCarryStep::StopUpdateLineHandler(engine::Ref<Robot::UILine::LineHandler> line) {
    for (int i = 0; i < kStopFrames; ++i) co_await engine::NextFrame(this);
    if (line) line->StopCalculating();
}

void WireCarryStep::OnCarryEnd() {
    if (RyxDrag::DragByInterface* tool = CarryTool()) tool->ResetPosition(true, nullptr);
}

}  // namespace MorviTransform
