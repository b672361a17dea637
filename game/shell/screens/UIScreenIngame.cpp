/*
 * Drives the in-level screen through its overlay, its two buttons and the managers they call.
 * OnShow puts up the overlay, raises the native-show signal and slides the buttons in;
 * ClickTapToStart takes the overlay down, lowers the signal and calls ShowCollap. Managers are
 * looked up at the moment of use, and a missing one does not stop the other steps.
 */
#include "game/shell/screens/UIScreenIngame.h"

#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/services/ads/admob/GoogleMobileAdsManager.h"
#include "game/services/ads/mrec/MRECCollapManager.h"
#include "game/services/ads/native/NativeListener.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/audio/VibrationManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/popups/PopupSetting.h"
#include "game/shell/ui/UIManager.h"

ENGINE_REGISTER_COMPONENT(UIScreenIngame)

void UIScreenIngame::Fields(engine::FieldVisitor& v) {
    ScreenBase::Fields(v);
    v.Field("btnHome", btnHome);
    v.Field("btnSetting", btnSetting);
    v.Field("_startGameGO", _startGameGO);
    // The scene wires its handlers by these strings, so their exact spelling, OnButtomHomeClick
    // included, has to match the scene data.
    v.Method("ClickTapToStart", &UIScreenIngame::ClickTapToStart);
    v.Method("OnButtomHomeClick", &UIScreenIngame::OnButtomHomeClick);
    v.Method("OnButtonSettingClick", &UIScreenIngame::OnButtonSettingClick);
}

namespace {
// Moves the button off its place by from, then back by the opposite amount. With from = -100, a
// button resting at x 60 jumps to -40 and the relative tween adds 100 over 0.3 s, ending at 60; y
// is kept.
void SlideBack(engine::Button* button, float from) {
    if (!button) return;
    engine::RectTransform& rt = button->Transform();
    engine::Tween::Kill(&rt);
    engine::Vector2 p = rt.anchoredPosition();
    rt.SetAnchoredPosition({p.x + from, p.y});
    engine::Tween::AnchorPosX(&rt, -from, 0.3f).SetRelative(true);
}

void Click() {
    if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(100);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioType::Click);
}
}  // namespace

void UIScreenIngame::OnShow() {
    ScreenBase::OnShow();
    if (engine::Node* overlay = _startGameGO.Get()) overlay->SetActive(true);
    if (NativeListener* native = NativeListener::Instance()) native->RaiseNativeShow(true);
    if (AnalyticsManager* analytics = AnalyticsManager::instance.Get()) {
        GameManager* gm = GameManager::Instance();
        analytics->LogLevelSelectedEvent(ToLowerName(gm ? gm->CurrentLevel() : LevelKey::None));
    }
    SlideBack(btnHome.Get(), -100);
    SlideBack(btnSetting.Get(), 100);
}

void UIScreenIngame::ClickTapToStart() {
    if (engine::Node* overlay = _startGameGO.Get()) overlay->SetActive(false);
    if (NativeListener* native = NativeListener::Instance()) native->RaiseNativeShow(false);
    Click();
    if (MRECCollapManager* collap = MRECCollapManager::Instance()) collap->ShowCollap();
}

void UIScreenIngame::OnButtomHomeClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->StopSound();
    Click();
    // The GameManager is looked up when the lambda runs, since an interstitial may come in
    // between, and the lobby task is started on it and not on this screen.
    auto goLobby = [] {
        if (GameManager* gm = GameManager::Instance()) engine::StartTask(gm, gm->GoLobby());
    };
    if (GoogleMobileAdsManager* gma = GoogleMobileAdsManager::instance.Get()) {
        gma->ShowAdUnit(goLobby, "home");
    } else {
        engine::Log::Error(
            "UIScreenIngame: no GoogleMobileAdsManager; Home goes on without the interstitial");
        goLobby();
    }
}

void UIScreenIngame::OnButtonSettingClick() {
    Click();
    if (UIManager* ui = UIManager::Instance(); !ui || !ui->ShowPopup<PopupSetting>())
        engine::Log::Error("UIScreenIngame: popup PopupSetting is not registered");
}
