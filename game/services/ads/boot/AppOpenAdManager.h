#pragma once
// AppOpenAdManager: the boot ad (the splash interstitial or the app-open ad, chosen by aoa_format)
// and the same ad when the player comes back to the app.
//
// ShowAdIfAvailable(actionDone): actionDone runs exactly once. At once with the ad layer's debug
// switch; when appOpenAds is 0 (RemoteConfigControl's isStart is then cleared too); when
// aoa_format is 1 and no splash interstitial is ready ("Splash Interstitial ad is not ready yet."
// at error level); when aoa_format is not 1 and no app-open ad is held or one is showing.
// Otherwise when the shown ad closes or fails to show, on a later frame (every app-open handler
// goes through the main-thread dispatcher, so the continuation never runs inside an SDK callback).
//
// The app-open ad is loaded at start (once consent is decided) and again after each show. A failed
// load is retried at once, at most three attempts in a row; after the third failure nothing more
// is loaded until an app-open ad has been shown, i.e. not for the rest of the run.
//
// Return to the app (OnApplicationPause(false): the window restored, F3, the lifecycle stand-in):
// ShowAdIfAvailable with an empty continuation, only when ConfigResumeApp is set, ResumeFromAds is
// clear and the boot ad is over (isStart false).

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "game/framework/singletons/KeptInstance.h"
#include "platform/sdk/AdMobService.h"

class AppOpenAdManager : public engine::Component {
    ENGINE_COMPONENT(AppOpenAdManager, "AppOpenAdManager")
public:
    static KeptInstance<AppOpenAdManager> instance;
    // Return-to-app ads are allowed; nothing in the game changes it.
    static bool ConfigResumeApp;
    // Set while one of the game's own full-screen ads is up (or the player left through a tap on
    // one of its ads), so coming back from it shows no app-open ad.
    static bool ResumeFromAds;
    // The continuation of the app-open ad on screen.
    static std::function<void()> actionFullAds;

    // True during start-up; while true no ad shows when the player returns to the app. The game
    // flow clears it first thing in the boot ad's continuation.
    bool isStart = true;
    std::shared_ptr<platform::FullScreenAd> ad;
    bool isShowingAd = false;
    int tierIndex = 1;
    // The production app-open unit (a build setting; development builds use the test unit).
    std::string ID_TIER_1 = "ca-app-pub-0000000000000000/1000000005";

    void Fields(engine::FieldVisitor& v) override { v.Field("ID_TIER_1", ID_TIER_1); }
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void ShowAdIfAvailable(std::function<void()> actionDone);
    bool IsAdAvailable() const { return ad != nullptr; }
    void LoadAd();

private:
    void OnLoaded(std::shared_ptr<platform::FullScreenAd> loaded, const platform::AdError* error);
    void RegisterEvents(const std::shared_ptr<platform::FullScreenAd>& shown);
    void OnAdEnded(bool closed);
    std::string UnitId() const;
    // Runs `body` on this manager on a later frame, whatever thread calls.
    template <class F>
    auto Queued(F body);
};
