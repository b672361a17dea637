#pragma once
// RewardedControl: a self-contained rewarded video, acting only on its own calls and its ad's
// events.
//
// LoadAd() loads one ad unless one is held; a failed load is tried again at once up to three
// attempts in all (tierIndex 1..3), then loading stops until the next LoadAd(). With the MAX
// layer's debug switch the load answer is ignored. Its event handlers are bound when the ad loads.
// ShowAd(actionDone) shows the held ad, actionDone running once when the reward is granted (never
// for a video closed early); with no ad ready it shows the toast "Ad is not ready yet.". After the
// ad closes or fails to show, the next one loads.
//
// Unit: the published test rewarded unit in a development build, else ProductionID.

#include <functional>
#include <memory>

#include "game/services/ads/admob/AdmobEventBase.h"

class RewardedControl : public AdmobEventBase {
    ENGINE_COMPONENT(RewardedControl, "RewardedControl")
public:
    std::string ProductionID = "ca-app-pub-0000000000000000/1000000006";
    std::shared_ptr<platform::FullScreenAd> ad;
    bool isShowingAd = false;
    int tierIndex = 1;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    void LoadAd();
    bool IsAdAvailable() const { return ad != nullptr; }
    void ShowAd(std::function<void()> actionDone);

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
