#pragma once
// BannerControl: a self-contained standard banner at the bottom of the screen, acting only on its
// own calls and its view's events.
//
// When the object starts it picks ID: the published test banner unit in a development build, else
// ProductionID. CreateBannerView() makes a hidden view (destroying any earlier one) with its
// handlers; LoadAd() loads into the view (making it when there is none) and keeps it hidden until
// ShowBanner(). A failed load retries LoadAd after 2^min(6, n) s of scaled time (2, 4, ... 64, 64);
// a load resets n. The handlers are set, never added, so a view carries them once however often
// it reloads. DestroyBanner() removes the handlers and destroys the view.

#include <memory>

#include "game/services/ads/admob/AdmobEventBase.h"

class BannerControl : public AdmobEventBase {
    ENGINE_COMPONENT(BannerControl, "BannerControl")
public:
    std::string ProductionID = "ca-app-pub-0000000000000000/1000000007";
    std::shared_ptr<platform::BannerView> bannerViewAd;
    bool isBannerShowing = false;
    int bannerRetryAttempt = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void CreateBannerView();
    void LoadAd();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    void OnAdPaid(const platform::AdValue& adValue) override;

private:
    void RegisterEvents();
    void UnregisterEvents();
};
