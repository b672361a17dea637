#pragma once
// The AppLovin MAX SDK as the game uses it: SDK start, the interstitial and rewarded video by ad
// unit id, the banner and the medium rectangle (MREC) as views the SDK places on the screen.
// The SDK delivers its callbacks on the main thread, except for a format whose scenario says
// "other" (the game then hands them over itself).

#include <functional>
#include <string>

namespace platform {

struct MaxAdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;  // "INTER", "REWARDED", "BANNER", "MREC"
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0;  // in the currency below (MAX reports US dollars)
    std::string RevenueCurrency = "USD";
};
struct MaxErrorInfo {
    int Code = 0;
    std::string Message;
};
struct MaxReward {
    std::string Label;
    int Amount = 0;
};

struct MaxFullScreenEvents {
    std::function<void(const std::string&, const MaxAdInfo&)> OnAdLoaded;
    std::function<void(const std::string&, const MaxErrorInfo&)> OnAdLoadFailed;
    std::function<void(const std::string&, const MaxAdInfo&)> OnAdDisplayed;
    std::function<void(const std::string&, const MaxErrorInfo&, const MaxAdInfo&)> OnAdDisplayFailed;
    std::function<void(const std::string&, const MaxAdInfo&)> OnAdClicked;
    std::function<void(const std::string&, const MaxAdInfo&)> OnAdHidden;
    std::function<void(const std::string&, const MaxAdInfo&)> OnAdRevenuePaid;
    std::function<void(const std::string&, const MaxReward&, const MaxAdInfo&)>
        OnAdReceivedReward;  // rewarded
};
struct MaxViewEvents {
    std::function<void(const std::string&, const MaxAdInfo&)> OnAdLoaded;
    std::function<void(const std::string&, const MaxErrorInfo&)> OnAdLoadFailed;
    std::function<void(const std::string&, const MaxAdInfo&)> OnAdClicked;
    std::function<void(const std::string&, const MaxAdInfo&)> OnAdRevenuePaid;
};

enum class MaxViewPosition { BottomCenter, TopCenter, CenterLeft, Centered };

// Where a banner or medium rectangle is on screen, in density-independent pixels from the
// screen's top-left corner; `shown` is false while it is hidden or holds no ad (nothing covers
// the game then).
struct MaxViewLayout {
    bool shown = false;
    float x = 0, y = 0, width = 0, height = 0;
};

class MaxService {
public:
    virtual ~MaxService() = default;
    virtual void SetSdkInitializedHandler(std::function<void()> handler) = 0;
    // Whether the user consented to personalised ads; set before InitializeSdk, it covers every
    // request of the run (false: the networks serve non-personalised ads).
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual float ScreenDensity() const = 0;

    virtual void SetInterstitialEvents(MaxFullScreenEvents events) = 0;
    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;

    virtual void SetRewardedEvents(MaxFullScreenEvents events) = 0;
    virtual void LoadRewardedAd(const std::string& unit) = 0;
    virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
    virtual void ShowRewardedAd(const std::string& unit) = 0;

    virtual void SetBannerEvents(MaxViewEvents events) = 0;
    virtual void CreateBanner(const std::string& unit, MaxViewPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, unsigned rgba) = 0;
    virtual void SetBannerWidth(const std::string& unit, float width) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

    virtual void SetMRecEvents(MaxViewEvents events) = 0;
    virtual void CreateMRec(const std::string& unit, MaxViewPosition position) = 0;
    virtual void ShowMRec(const std::string& unit) = 0;
    virtual void HideMRec(const std::string& unit) = 0;
    virtual void UpdateMRecPosition(const std::string& unit, MaxViewPosition position) = 0;
    // Top-left corner in density-independent pixels.
    virtual void UpdateMRecPosition(const std::string& unit, float x, float y) = 0;

    virtual MaxViewLayout GetBannerLayout(const std::string& unit) const = 0;
    virtual MaxViewLayout GetMRecLayout(const std::string& unit) const = 0;
};

}  // namespace platform
