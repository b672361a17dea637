#pragma once
// MRECCollapManager: the collapsible medium rectangle of the lobby and the levels, on top of the
// MAX layer (AdsManager), with the game's own overlay and close button over the rectangle.
//
//   ShowCollap         nothing with the ad layer's debug switch; with collap_on_off 0 only the
//                      banner; else the banner and the rectangle at its custom place (the overlay
//                      only when the rectangle really shows: show_mrec on and an MREC loaded), then
//                      the collapse timer (collap_life_time) and the refresh timer
//                      (time_refresh_collap_banner) restarted, in that order.
//   HideCollap         overlay and rectangle hidden, the banner shown; the timers keep running.
//                      The close button and the collapse timer call it.
//   HideAndStopCollap  overlay and rectangle hidden, both timers stopped; the banner untouched.
//   StopReloadCollap   overlay hidden, both timers stopped; the rectangle untouched.
//
// The timers count scaled time (they stand still while the native interstitial holds the time
// scale at 0). With the defaults: open 0-5 s, collapsed 5-25 s, open again at 25 s; a close tap
// only shortens the open phase.
//
// While the game asks the player something (an offer, the no-internet cover, a choice of the
// level) the rectangle waits for the answer: HoldWhile(key) collapses an open rectangle at once
// (HideCollap), and an open that comes due while any hold is on (ShowCollap, by the refresh timer
// or a caller) shows the banner and restarts the timers as usual but leaves the rectangle
// collapsed until the last hold is released; it opens then, with a fresh collapse timer.
//
// The overlay is `_mrecView` when the scene sets it, else made from `_mrecViewTemplate` under this
// object at start; the template's Button is the close button.

#include <set>

#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "game/framework/singletons/MonoSingleton.h"

class RemoteConfigControl;

class MRECCollapManager : public MonoSingleton<MRECCollapManager> {
    ENGINE_COMPONENT(MRECCollapManager, "MRECCollapManager")
public:
    engine::Ref<engine::Node> _mrecView;
    engine::Ref<engine::Button> _btnClose;
    engine::TemplateName _mrecViewTemplate;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void ShowCollap();
    void HideCollap();
    void HideAndStopCollap();
    void StopReloadCollap();

    static void HoldWhile(const void* key);
    static void Release(const void* key);
    static bool Held();
    // An open came due while held: it happens once the holds are gone.
    bool IsOpenWaiting() const { return _openWaiting; }

    // The rectangle is open (between ShowCollap and the next hide).
    bool IsCollapShowing() const { return _showing; }
    bool IsOverlayShowing() const;
    bool CollapseTimerRunning() const { return _lifeTimer.IsRunning(); }
    bool RefreshTimerRunning() const { return _refreshTimer.IsRunning(); }

private:
    void BuildOverlay();
    void SetOverlay(bool shown);
    void FollowRectangle();
    engine::Task CollapseAfter(float seconds);
    engine::Task RefreshAfter(float seconds);
    void StopTimers();
    void Open(RemoteConfigControl* rc);
    static std::set<const void*>& Holds();

    bool _showing = false;
    bool _openWaiting = false;
    engine::TaskHandle _lifeTimer;
    engine::TaskHandle _refreshTimer;
};
