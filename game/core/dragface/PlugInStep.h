#pragma once
// MorviTransform::PlugInStep: the wire-and-plug step, plug form. A plug on a cable from a source
// that slides in is pushed into a port; the plug goes home and the source leaves when the level's
// work after the plugging (a charge) is done.
//
//   EnterPlugSource  the source shown, 1 frame later the cable drawn once (calculating on, one
//                    frame later off); the plug's dragging off; the source slides in and on
//                    arrival the hand shows and the plug can be dragged from where it rests.
//   begin            the cable redraws while the plug moves; any stop still pending from the
//                    last release is cancelled (a press in the frames after the plug landed
//                    would otherwise freeze the cable while it is dragged).
//   drag             the plug's rect on the port: the power sound, OnPlugIn (the level hides
//                    the plug's head), the plug taken from the player, 0.2 s to the port,
//                    set exactly there, then OnPlugged.
//   end              ResetPosition(true); once back, 2 frames later the cable stops redrawing.
//   UnplugAndLeave   the unplug sound, the plug back home in 0.2 s with dragging left off,
//                    then the source leaves and the cable stops redrawing.
//   Charge           the charge animation once then its loop; the progress bar (UIScreenProgress)
//                    shows _currentProgress x 100 as it is tweened 0 -> 1 over the charge
//                    animation's length; the charge sound plays from the tween's start to its
//                    end; then the bar hides and `done` runs.

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/core/lines/LineHandler.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform {

class PlugInStep : public DragInterfaceStep {
    ENGINE_COMPONENT(PlugInStep, "MorviTransform.PlugInStep")
public:
    static constexpr int kStopFrames = 2;

    // _powerChargeSound, _electricSound, _plugoutSound, _lineHandler, _electricGenerator,
    // _rtfPlugPort (and the hand's fields).
    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    float CurrentProgress() const { return _currentProgress; }
    bool IsStopPending() const { return _stopPending; }
    Robot::UILine::LineHandler* Cable() const { return _lineHandler.Get(); }

protected:
    virtual RyxDrag::DragByInterface* PlugTool() const = 0;
    virtual void OnPlugIn() {}
    virtual void OnPlugged() = 0;

    void EnterPlugSource(MoveDirection direction = MoveDirection::Right, float offset = kEnterOffset);
    void SubscribePlugTool();
    void UnplugAndLeave();
    void Charge(const std::string& chargeAnimation, const std::string& chargedLoop,
                std::function<void()> done);

    engine::Ref<MorviSound> _powerChargeSound;
    engine::Ref<MorviSound> _electricSound;
    engine::Ref<MorviSound> _plugoutSound;
    engine::Ref<Robot::UILine::LineHandler> _lineHandler;
    engine::Ref<engine::RectTransform> _electricGenerator;
    engine::Ref<engine::RectTransform> _rtfPlugPort;
    float _currentProgress = 0;

private:
    engine::Task StartLineOneTime();
    engine::Task StopCableLater(int ticket);
    void OnPlugBegin();
    void OnPlugDrag();
    void OnPlugEnd();
    void StopCable();

    bool _stopPending = false;
    int _stopTicket = 0;
    bool _isCharging = false;
};

}  // namespace MorviTransform
