/*
 * Runs the plug's drag and keeps the cable redrawing while the plug moves. The callbacks set by
 * SubscribePlugTool start the line handler on a press; a release sends the plug home and then
 * schedules a delayed stop, guarded by _stopPending and _stopTicket. A hit on the port ends the
 * drag through Snap and passes control to the derived step in OnPlugged, which has Charge and
 * UnplugAndLeave to go on with.
 */
#include "game/core/dragface/PlugInStep.h"

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "game/shell/screens/UIScreenProgress.h"
#include "game/shell/ui/UIManager.h"

namespace MorviTransform {

void PlugInStep::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_powerChargeSound", _powerChargeSound);
    v.Field("_electricSound", _electricSound);
    v.Field("_plugoutSound", _plugoutSound);
    v.Field("_lineHandler", _lineHandler);
    v.Field("_electricGenerator", _electricGenerator);
    v.Field("_rtfPlugPort", _rtfPlugPort);
}

void PlugInStep::OnDestroy() {
    engine::Tween::Kill(this);
    // While the flag is set, the OnComplete in Charge that hides the bar has not run, so a step
    // destroyed in mid-charge hides it here.
    if (_isCharging)
        if (UIManager* ui = UIManager::Instance()) ui->HideScreen<UIScreenProgress>();
    DragInterfaceStep::OnDestroy();
}

void PlugInStep::EnterPlugSource(MoveDirection direction, float offset) {
    engine::StartTask(this, StartLineOneTime());
    if (RyxDrag::DragByInterface* plug = PlugTool()) plug->SetActiveDrag(false);
    SlideIn(
        _electricGenerator.Get(),
        [self = engine::Ref<PlugInStep>(this)] {
            if (!self) return;
            self->SetupHand();
            if (RyxDrag::DragByInterface* plug = self->PlugTool()) {
                plug->SetActiveDrag(true);
                // The rest position is taken after the slide; taken earlier, a released plug would
                // glide back to a point on the way in.
                plug->SetInitPosition();
            }
        },
        direction, offset);
}

engine::Task PlugInStep::StartLineOneTime() {
    if (_electricGenerator) _electricGenerator->GetNode().SetActive(true);
    co_await engine::NextFrame(this);
    if (_lineHandler) _lineHandler->StartCalculating();
    co_await engine::NextFrame(this);
    // A plug already being dragged needs a live cable, so the one-time draw then leaves
    // calculating on.
    if (_lineHandler && !(PlugTool() && PlugTool()->IsDragging())) _lineHandler->StopCalculating();
}

void PlugInStep::SubscribePlugTool() {
    if (RyxDrag::DragByInterface* plug = PlugTool())
        plug->SetCallbackWithAction([this] { OnPlugBegin(); }, [this] { OnPlugDrag(); },
                                    [this] { OnPlugEnd(); });
}

void PlugInStep::OnPlugBegin() {
    // A press cancels the stop a recent release left pending.
    _stopPending = false;
    ++_stopTicket;
    if (_lineHandler && !_lineHandler->IsCalculating()) _lineHandler->StartCalculating();
    HideHand();
}

void PlugInStep::OnPlugDrag() {
    HideHand();
    RyxDrag::DragByInterface* plug = PlugTool();
    if (!plug || !Hits(&plug->Transform(), _rtfPlugPort.Get())) return;
    PlaySound(_powerChargeSound);
    OnPlugIn();
    engine::Ref<PlugInStep> self(this);
    engine::Ref<engine::RectTransform> port = _rtfPlugPort;
    engine::Ref<RyxDrag::DragByInterface> plugRef(plug);
    // Snap turns dragging off and removes the callbacks, so a hit is handled once and OnPlugEnd
    // does not follow it. The cable therefore goes on redrawing until UnplugAndLeave stops it.
    Snap(plug, port->position(), std::nullopt, [self, port, plugRef] {
        if (!self || !plugRef) return;
        if (port) plugRef->Transform().SetPosition(port->position());
        self->OnPlugged();
    });
}

void PlugInStep::OnPlugEnd() {
    RyxDrag::DragByInterface* plug = PlugTool();
    if (!plug) return;
    engine::Ref<PlugInStep> self(this);
    plug->ResetPosition(true, [self] {
        if (!self) return;
        self->_stopPending = true;
        engine::StartTask(self.Get(), self->StopCableLater(++self->_stopTicket));
    });
}

engine::Task PlugInStep::StopCableLater(int ticket) {
    for (int i = 0; i < kStopFrames; ++i) co_await engine::NextFrame(this);
    // The ticket tells an old wait from a new one. A first press makes it 1 and the landing after
    // release starts a wait with 2; a new press makes it 3 and the next landing 4, with the flag
    // set again. If the first wait ends now, 2 differs from 4 and it quits, where the flag alone
    // would let it stop the cable too early.
    if (!_stopPending || ticket != _stopTicket) co_return;
    _stopPending = false;
    StopCable();
}

void PlugInStep::StopCable() {
    if (_lineHandler) _lineHandler->StopCalculating();
}

void PlugInStep::UnplugAndLeave() {
    PlaySound(_plugoutSound);
    RyxDrag::DragByInterface* plug = PlugTool();
    engine::Ref<PlugInStep> self(this);
    if (!plug) return;
    plug->ResetPosition(false, [self] {
        if (!self) return;
        // The source is hidden once it is off the screen (the finish screen shows the whole level).
        if (self->_electricGenerator)
            LeaveTool(self->_electricGenerator.Get(), MoveDirection::Left, kLeaveOffset,
                      [source = self->_electricGenerator] {
                          if (source) source->GetNode().SetActive(false);
                      });
        self->StopCable();
    });
}

void PlugInStep::Charge(const std::string& chargeAnimation, const std::string& chargedLoop,
                        std::function<void()> done) {
    engine::TrackEntry entry = SetCharacter(chargeAnimation, false);
    QueueCharacter(chargedLoop, true);
    const float duration = entry ? entry->AnimationEnd() : 0.0f;
    UIManager* ui = UIManager::Instance();
    UIScreenProgress* bar = ui ? ui->GetScreen<UIScreenProgress>() : nullptr;
    if (ui) ui->ShowScreen<UIScreenProgress>();
    _isCharging = true;
    engine::Ref<UIScreenProgress> barRef(bar);
    engine::Ref<PlugInStep> self(this);
    // The step is the tween's target so that Kill(this) in OnDestroy finds it. A missing track
    // entry gives a duration of 0; a progress of 0.25 reaches the bar as 25.
    engine::Tween::To(&_currentProgress, 1.0f, duration)
        .SetTarget(this)
        .OnStart([self] {
            if (self) PlaySound(self->_electricSound);
        })
        .OnUpdate([self, barRef] {
            if (self && barRef) barRef->UpdateProgress(self->_currentProgress * 100.0f);
        })
        .OnComplete([self, done = std::move(done)] {
            if (!self) return;
            StopSound(self->_electricSound);
            self->_isCharging = false;
            if (UIManager* m = UIManager::Instance()) m->HideScreen<UIScreenProgress>();
            // Runs last, so that whatever it starts finds the bar hidden and the charging flag
            // cleared.
            if (done) done();
        });
}

}  // namespace MorviTransform
