#pragma once
// MRECCollapManager: the collapsible medium rectangle of the lobby and the levels. ShowCollap
// shows its close overlay, the banner and the rectangle, collapses itself after collap_life_time
// seconds and comes back after time_refresh_collap_banner seconds (both timers restart at every
// call); with collap_on_off 0 only the bottom banner shows; with the ad layer's debug switch
// nothing happens. HideAndStopCollap hides the overlay and the rectangle (AdsManager::HideMRECs)
// and stops both timers; the banner is left as it is.

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/framework/MonoSingleton.h"

class MRECCollapManager : public MonoSingleton<MRECCollapManager> {
    ENGINE_COMPONENT(MRECCollapManager, "MRECCollapManager")
public:
    engine::Ref<engine::Node> _closeOverlay;  // the close button over the rectangle, set in the scene

    void Fields(engine::FieldVisitor& v) override { v.Field("_closeOverlay", _closeOverlay); }

    void ShowCollap();
    void HideAndStopCollap();

    bool IsCollapShowing() const { return _showing; }

private:
    engine::Task CollapseAfter(float seconds);
    engine::Task RefreshAfter(float seconds);
    void StopTimers();
    void Collapse();

    bool _showing = false;
    engine::TaskHandle _lifeTimer;
    engine::TaskHandle _refreshTimer;
};
