#include "game/services/ads/mrec/MRECCollapManager.h"

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Templates.h"
#include "engine/input/Input.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/services/remote/RemoteConfigControl.h"
#include "platform/sdk/AdLayout.h"

ENGINE_REGISTER_COMPONENT(MRECCollapManager)

void MRECCollapManager::Fields(engine::FieldVisitor& v) {
    v.Field("_mrecView", _mrecView);
    v.Field("_btnClose", _btnClose);
    v.Field("_mrecViewTemplate", _mrecViewTemplate);
}

void MRECCollapManager::Start() {
    BuildOverlay();
    // The overlay is only up while the rectangle is open.
    SetOverlay(_showing);
    if (engine::Button* close = _btnClose.Get())
        close->onClick.AddListener(this, &MRECCollapManager::HideCollap);
}

void MRECCollapManager::BuildOverlay() {
    if (_mrecView || _mrecViewTemplate.name.empty()) return;
    engine::Node* view = engine::Templates::Instantiate(_mrecViewTemplate.name, &GetNode());
    if (!view) {
        engine::Log::Error("MRECCollapManager: no overlay template \"" + _mrecViewTemplate.name + "\"");
        return;
    }
    _mrecView = view;
    if (!_btnClose) _btnClose = view->GetComponentInChildren<engine::Button>(true);
    if (!_btnClose) engine::Log::Error("MRECCollapManager: the overlay has no close button");
}

bool MRECCollapManager::IsOverlayShowing() const {
    engine::Node* view = _mrecView.Get();
    return view && view->ActiveSelf();
}

void MRECCollapManager::SetOverlay(bool shown) {
    engine::Node* view = _mrecView.Get();
    if (!view) return;
    // A tap meant for the close button just as the rectangle collapses (by itself or by the
    // game) does not reach what lies under it.
    if (!shown && view->ActiveInHierarchy())
        if (engine::Button* close = _btnClose.Get())
            engine::Input::SwallowPressesIn(close->GetNode().Transform().WorldBounds(),
                                            platform::kCloseGraceSeconds);
    view->SetActive(shown);
}

std::set<const void*>& MRECCollapManager::Holds() {
    static std::set<const void*> holds;
    return holds;
}

namespace {
const engine::StaticResetRegistrar kResetHolds([] { MRECCollapManager::Release(nullptr); });
}

void MRECCollapManager::HoldWhile(const void* key) {
    if (!key) return;
    Holds().insert(key);
    if (MRECCollapManager* m = HasInstance() ? Instance() : nullptr; m && m->_showing) {
        // The question is up: the box gets out of its way now and waits for the answer.
        m->HideCollap();
        m->_openWaiting = true;
    }
}

void MRECCollapManager::Release(const void* key) {
    if (key)
        Holds().erase(key);
    else
        Holds().clear();
}

bool MRECCollapManager::Held() {
    return !Holds().empty();
}

void MRECCollapManager::Update() {
    if (_openWaiting && !Held()) {
        _openWaiting = false;
        Open(RemoteConfigControl::instance.Get());
    }
    if (_showing) FollowRectangle();
}

void MRECCollapManager::FollowRectangle() {
    // The overlay and its close button sit over the rectangle; without a rectangle on screen
    // (show_mrec off, none loaded yet) they would only cover the game's own buttons. A rectangle
    // that loads while the cycle is open brings the overlay with it.
    AdsManager* ads = AdsManager::instance.Get();
    SetOverlay(ads && ads->IsMRECShowing() && ads->IsMRECLoaded());
}

void MRECCollapManager::ShowCollap() {
    AdsManager* ads = AdsManager::instance.Get();
    if (ads && ads->isDebug) return;
    RemoteConfigControl* rc = RemoteConfigControl::instance.Get();
    if (rc && rc->collap_on_off == 0) {
        if (ads) ads->ShowBanner();
        return;
    }
    if (ads) ads->ShowBanner();
    if (Held()) {
        _openWaiting = true;
        _lifeTimer.Stop();
    } else {
        Open(rc);
    }
    _refreshTimer.Stop();
    _refreshTimer =
        StartCoroutine(RefreshAfter(rc ? static_cast<float>(rc->time_refresh_collap_banner) : 25.0f));
}

void MRECCollapManager::Open(RemoteConfigControl* rc) {
    if (AdsManager* ads = AdsManager::instance.Get()) ads->ShowMRECCustom();
    _showing = true;
    FollowRectangle();
    _lifeTimer.Stop();
    _lifeTimer = StartCoroutine(CollapseAfter(rc ? static_cast<float>(rc->collap_life_time) : 5.0f));
}

void MRECCollapManager::HideCollap() {
    SetOverlay(false);
    _showing = false;
    if (AdsManager* ads = AdsManager::instance.Get()) {
        ads->HideMRECs();
        ads->ShowBanner();
    }
}

void MRECCollapManager::HideAndStopCollap() {
    SetOverlay(false);
    _openWaiting = false;
    if (AdsManager* ads = AdsManager::instance.Get()) ads->HideMRECs();
    _showing = false;
    StopTimers();
}

void MRECCollapManager::StopReloadCollap() {
    SetOverlay(false);
    _openWaiting = false;
    StopTimers();
}

void MRECCollapManager::StopTimers() {
    _lifeTimer.Stop();
    _refreshTimer.Stop();
}

engine::Task MRECCollapManager::CollapseAfter(float seconds) {
    co_await engine::Wait(this, seconds);
    _lifeTimer = {};
    HideCollap();
}

engine::Task MRECCollapManager::RefreshAfter(float seconds) {
    co_await engine::Wait(this, seconds);
    // This routine is ending: forget its handle so the restart below does not stop it mid-run.
    _refreshTimer = {};
    ShowCollap();
}
