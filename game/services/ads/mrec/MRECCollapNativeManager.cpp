/*
 * Runs a repeating open-and-collapse cycle for a medium rectangle. Opening it starts two waits
 * side by side: the shorter one hides the overlay and the rectangle, and the longer one opens them
 * again and so begins the next round. When no remote config exists the waits are 5 and 25 seconds:
 * open from 0 to 5, collapsed from 5 to 25, open again at 25.
 */
#include "game/services/ads/mrec/MRECCollapNativeManager.h"

#include "engine/core/TypeRegistry.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/services/remote/RemoteConfigControl.h"

ENGINE_REGISTER_COMPONENT(MRECCollapNativeManager)

void MRECCollapNativeManager::ShowCollap() {
    AdsManager* ads = AdsManager::instance.Get();
    if (ads && ads->isDebug) return;
    RemoteConfigControl* rc = RemoteConfigControl::instance.Get();
    // A refresh that comes due with the switch at 0 ends the cycle here: no timer is started, so
    // only another caller can begin it again.
    if (rc && rc->collap_on_off == 0) {
        if (ads) ads->ShowBanner();
        return;
    }
    if (engine::Node* overlay = _closeOverlay.Get()) overlay->SetActive(true);
    if (ads) ads->ShowMRECsBottom();
    _showing = true;
    // Both waits of an earlier call end here, so the times below count from this call alone.
    StopTimers();
    _lifeTimer = StartCoroutine(CollapseAfter(rc ? static_cast<float>(rc->collap_life_time) : 5.0f));
    _refreshTimer =
        StartCoroutine(RefreshAfter(rc ? static_cast<float>(rc->time_refresh_collap_banner) : 25.0f));
}

void MRECCollapNativeManager::HideAndStopCollap() {
    if (engine::Node* overlay = _closeOverlay.Get()) overlay->SetActive(false);
    if (AdsManager* ads = AdsManager::instance.Get()) ads->HideMRECs();
    _showing = false;
    StopTimers();
}

void MRECCollapNativeManager::StopTimers() {
    _lifeTimer.Stop();
    _refreshTimer.Stop();
}

void MRECCollapNativeManager::Collapse() {
    if (engine::Node* overlay = _closeOverlay.Get()) overlay->SetActive(false);
    if (AdsManager* ads = AdsManager::instance.Get()) ads->HideMRECs();
    _showing = false;
}

engine::Task MRECCollapNativeManager::CollapseAfter(float seconds) {
    co_await engine::Wait(this, seconds);
    // Only the finished wait's handle is cleared; the refresh timer keeps running and reopens the
    // rectangle later.
    _lifeTimer = {};
    Collapse();
}

engine::Task MRECCollapNativeManager::RefreshAfter(float seconds) {
    co_await engine::Wait(this, seconds);
    // This routine is ending: forget its handle so the restart below does not stop it mid-run.
    _refreshTimer = {};
    ShowCollap();
}
