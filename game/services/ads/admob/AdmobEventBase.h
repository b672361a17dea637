#pragma once
// AdmobEventBase: the common base of the stand-alone AdMob controls (AppOpenControl, BannerControl,
// RewardedControl). It keeps the unit id in use and the format, and answers the ad events with
// log lines at error level, "===== " first, naming the format:
//   "AOA ad recorded an impression.", "... ad was clicked.", "... ad full screen content opened.",
//   "... ad full screen content closed.", "... ad failed to open full screen content with error : E".
// The controls override what they need; OnAdPaid does nothing here.

#include <string>

#include "engine/core/Component.h"
#include "platform/sdk/AdMobService.h"

enum class AD_TYPE { AOA = 0, REWARD = 1, INTER_BACKFILL = 2, NATIVE_INTER = 3, BANNER = 4, MREC_NATIVE = 5 };
const char* AdTypeName(AD_TYPE type);

class AdmobEventBase : public engine::Component {
    ENGINE_COMPONENT(AdmobEventBase, "AdmobEventBase")
public:
    std::string ID;  // the ad unit id in use

    void SetAdType(AD_TYPE type) { _adType = type; }
    AD_TYPE AdType() const { return _adType; }

    virtual void OnAdPaid(const platform::AdValue& adValue);
    virtual void OnAdImpressionRecorded();
    virtual void OnAdClicked();
    virtual void OnAdFullScreenContentOpened();
    virtual void OnAdFullScreenContentClosed();
    virtual void OnAdFullScreenContentFailed(const platform::AdError& error);

protected:
    // One progress line at error level, "===== " first.
    static void Log(const std::string& value);
    // Sends the ad-impression revenue record of a paid event of this control's ad.
    static void SendRevenue(const platform::ResponseInfo& info, const std::string& productionUnit,
                            const char* format, const platform::AdValue& value);

    AD_TYPE _adType = AD_TYPE::AOA;
};
