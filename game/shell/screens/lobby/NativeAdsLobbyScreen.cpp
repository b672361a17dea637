/*
 * Runs a self-renewing chain of ad requests that feeds the lobby's tiles. Start waits for the
 * consent decision, Request posts Load to the dispatcher, and the load's result comes back on the
 * main thread. Success only stores the ad and raises _nativeLoaded; Update polls that flag and
 * fills a tile once the lobby is fully visible. The chain goes on from two places, a failed load
 * and a filled tile, so one ad is handled at a time.
 */
#include "game/shell/screens/lobby/NativeAdsLobbyScreen.h"

#include <exception>
#include <optional>

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Dispatcher.h"
#include "engine/time/Time.h"
#include "game/services/ads/AdRetry.h"
#include "game/services/ads/boot/AppOpenAdManager.h"
#include "game/services/common/MainThread.h"
#include "game/services/consent/ConsentGate.h"
#include "game/services/remote/RemoteConfigControl.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "platform/device/Device.h"
#include "platform/sdk/Sdk.h"

ENGINE_REGISTER_COMPONENT(NativeAdsLobbyScreen)

void NativeAdsLobbyScreen::Fields(engine::FieldVisitor& v) {
    v.Field("_lobby", _lobby);
    v.Field("idNative", idNative);
}

void NativeAdsLobbyScreen::Start() {
    // Must come before the consent call, since Load reads idNative when it builds the request.
    if (platform::Device::App().IsDevelopmentBuild())
        idNative = platform::AdMobTestUnitId(platform::AdSlot::AdMobNative);
    ConsentGate::WhenDecided(this, [this] { Request(); });
}

void NativeAdsLobbyScreen::Request() {
    engine::Ref<NativeAdsLobbyScreen> self(this);
    // The posted call may run after this component is gone, so it holds a reference and checks it.
    engine::Dispatcher::Post([self] {
        if (NativeAdsLobbyScreen* s = self.Get()) s->Load();
    });
}

void NativeAdsLobbyScreen::Load() {
    // The SDK's error lives only as long as its callback: its message is copied.
    auto onMain =
        OnMainThread(this, [](NativeAdsLobbyScreen& s, const std::shared_ptr<platform::NativeAd>& ad,
                              const std::optional<std::string>& error) {
            // A missing ad counts as a failure even without an error; the log then reads "no ad".
            if (error || !ad) {
                engine::Log::Info("Lobby native ad failed to load: " + error.value_or("no ad"));
                engine::StartTask(&s, s.RetryAfterRealSeconds(kRetrySeconds));
                return;
            }
            ad->OnAdClicked = [] { AppOpenAdManager::ResumeFromAds = true; };
            ad->OnAdClosed =
                OnMainThread(&s, [](NativeAdsLobbyScreen&) { AppOpenAdManager::ResumeFromAds = false; });
            // The ad is stored before the flag is raised, because Update dereferences _adNative
            // without a null check.
            s._adNative = ad;
            s._nativeLoaded = true;
        });
    platform::Sdk::AdMob().LoadNative(
        idNative, ConsentGate::NewAdRequest(),
        [onMain](std::shared_ptr<platform::NativeAd> ad, const platform::AdError* error) {
            onMain(ad, error ? std::optional<std::string>(error->Message) : std::nullopt);
        });
}

engine::Task NativeAdsLobbyScreen::RetryAfterRealSeconds(double seconds) {
    // Unscaled time keeps the retry running while the game is paused through the time scale. The
    // 1e-9 margin keeps rounding from costing one more frame when the clock lands just short of
    // the deadline.
    const double until = engine::Time::unscaledTime() + seconds;
    while (engine::Time::unscaledTime() < until - 1e-9) co_await engine::NextFrame(this);
    Request();
}

void NativeAdsLobbyScreen::Update() {
    RemoteConfigControl* rc = RemoteConfigControl::instance.Get();
    // Only an explicit 0 holds the ad back; with no remote config object, ads are allowed. The
    // flag stays raised, so the ad is tried again next frame.
    if ((rc && rc->native_ads_on_off == 0) || !_nativeLoaded) return;
    UIScreenLevelSelection* lobby = _lobby.Get();
    if (!lobby || !lobby->cvGroup || lobby->cvGroup->alpha() != 1.0f) return;
    // Lowered before the fill, so the next Update does not put the same ad into a second tile.
    _nativeLoaded = false;
    try {
        Hexlo::ItemNativeAds* tile = nullptr;
        for (auto& ref : lobby->ListItemNatives()) {
            Hexlo::ItemNativeAds* t = ref.Get();
            // A hidden node means a free tile. SetActive(true) below takes the tile out of this
            // search, so the next ad goes to another one.
            if (t && !t->GetNode().ActiveSelf()) {
                tile = t;
                break;
            }
        }
        if (!tile) {
            // Every tile holds an ad: this one is dropped and the requests end for the run.
            _adNative.reset();
            // Returning without a new request is what ends the chain; _ended only reports it.
            _ended = true;
            return;
        }
        if (engine::Image* icon = tile->bigIcon.Get())
            icon->SetSprite(engine::SpriteName{_adNative->GetIconTexture()});
        if (engine::Image* choice = tile->smallIconChoice.Get())
            choice->SetSprite(engine::SpriteName{_adNative->GetAdChoicesLogoTexture()});
        if (engine::Text* t = tile->headline.Get()) t->SetText(_adNative->GetHeadlineText());
        if (engine::Text* t = tile->advertiser.Get()) t->SetText(_adNative->GetAdvertiserText());
        if (engine::Text* t = tile->cta.Get()) t->SetText(_adNative->GetCallToActionText());
        tile->RegisterViews(*_adNative);
        tile->SetActive(true);
        engine::StartTask(this, CallAfter(this, &NativeAdsLobbyScreen::Request, kNextRequestSeconds));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Lobby native ad: ") + e.what());
    }
}
