#pragma once
// MRECCollapNativeManager: a second collapsible medium rectangle, run like MRECCollapManager:
// ShowCollap shows its close overlay and the rectangle (not the banner first), collapses after
// collap_life_time seconds and comes back after time_refresh_collap_banner seconds, both timers
// restarting at every call; with collap_on_off 0 only the bottom banner shows; with the ad layer's
// debug switch nothing happens. Once started, its refresh timer is what calls ShowCollap again.
// HideAndStopCollap hides the overlay and the rectangle and stops both timers.

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/framework/singletons/MonoSingleton.h"

class MRECCollapNativeManager : public MonoSingleton<MRECCollapNativeManager> {
    ENGINE_COMPONENT(MRECCollapNativeManager, "MRECCollapNativeManager")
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
