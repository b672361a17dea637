#pragma once
// AppOpenControl: a self-contained app-open ad, acting only on its own calls and its ad's events.
//
// LoadAd() loads one ad unless one is held; a failed load is tried again at once up to three
// attempts in all (tierIndex 1..3), then loading stops until the next LoadAd(). With the MAX
// layer's debug switch the load answer is ignored. ShowAdIfAvailable(actionDone) shows the held ad
// and runs actionDone when it closes or fails to show; it runs actionDone at once with the debug
// switch, with remote appOpenAds 0 (clearing the remote isStart too) or with no ad ready. After
// the ad closes it loads the next one.
//
// Its class-wide ConfigResumeApp / ResumeFromAds / actionFullAds are its own, apart from
// AppOpenAdManager's. On resume it would show an ad when ConfigResumeApp is set, ResumeFromAds is
// not and isStart is false; nothing clears isStart, so it never does.
//
// Unit: the published test app-open unit in a development build, else ProductionID.

#include <functional>
#include <memory>

#include "game/services/ads/admob/AdmobEventBase.h"

class AppOpenControl : public AdmobEventBase {
    ENGINE_COMPONENT(AppOpenControl, "AppOpenControl")
public:
    static std::function<void()> actionFullAds;
    static bool ConfigResumeApp;
    static bool ResumeFromAds;

    std::string ProductionID = "ca-app-pub-0000000000000000/1000000005";
    std::shared_ptr<platform::FullScreenAd> ad;
    bool isShowingAd = false;
    int tierIndex = 1;
    bool isStart = true;

    void Fields(engine::FieldVisitor& v) override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    void LoadAd();
    bool IsAdAvailable() const { return ad != nullptr; }
    void ShowAdIfAvailable(std::function<void()> actionDone);

    void OnAdPaid(const platform::AdValue& adValue) override;
    void OnAdFullScreenContentOpened() override;
    void OnAdFullScreenContentClosed() override;
    void OnAdFullScreenContentFailed(const platform::AdError& error) override;

private:
    void OnLoaded(std::shared_ptr<platform::FullScreenAd> loaded, const platform::AdError* error);
    void RegisterEvents();
    void Finish();

    platform::ResponseInfo _paidResponse;  // of the ad whose paid event is being handled
};
