#pragma once
// The AdMob SDK as the game uses it: full-screen ads (interstitial, splash interstitial,
// app-open, rewarded) loaded per request and shown once, the banner view and native ads.
// Events are raised on the SDK's own thread unless SetRaiseAdEventsOnMainThread(true), after which
// they reach the main thread through the engine's dispatcher.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/AdScenario.h"

namespace platform {

struct AdValue {
    std::int64_t Value = 0;  // micros of the currency
    std::string CurrencyCode;
};
struct AdReward {
    std::string Type;
    double Amount = 0;
};
struct AdError {
    int Code = 0;
    std::string Message;
    std::string ToString() const { return "Code: " + std::to_string(Code) + ", Message: " + Message; }
};
struct ResponseInfo {
    std::string MediationAdapterClassName;
    std::string LoadedAdSourceName;
    std::string ResponseId;
    std::string ToString() const;
};
// Extras travel with the request to the network; "npa" = "1" asks for non-personalised ads (the
// user has not consented to personalised advertising).
struct AdRequest {
    std::vector<std::string> Keywords;
    std::map<std::string, std::string> Extras;

    bool NonPersonalized() const {
        auto it = Extras.find("npa");
        return it != Extras.end() && it->second == "1";
    }
};

// An interstitial, splash interstitial, app-open or rewarded ad. Handlers are set by the game
// after the load; a destroyed ad raises nothing more and cannot show.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
    std::function<void()> OnAdClicked;
    std::function<void(const AdValue&)> OnAdPaid;

    virtual bool CanShowAd() const = 0;
    // Rewarded ads call onReward when the reward is granted; other formats ignore it.
    virtual void Show(std::function<void(const AdReward&)> onReward = nullptr) = 0;
    virtual void Destroy() = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;
    virtual const std::string& AdUnitId() const = 0;
};

class BannerView {
public:
    virtual ~BannerView() = default;
    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void(const AdValue&)> OnAdPaid;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual bool IsVisible() const = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;
};

// One image of a native ad: a picture name of the stand-in's test set and its pixel size.
struct NativeImage {
    std::string Texture;
    int Width = 0;
    int Height = 0;
};

class NativeAd {
public:
    virtual ~NativeAd() = default;
    std::function<void(const AdValue&)> OnPaidEvent;
    // The player tapped the ad (and leaves the app for the advertiser); closed: came back.
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdClosed;
    virtual std::string GetHeadlineText() const = 0;
    virtual std::string GetBodyText() const = 0;
    virtual std::string GetCallToActionText() const = 0;
    virtual std::string GetAdvertiserText() const = 0;
    virtual std::string GetIconTexture() const = 0;  // a picture name of the stand-in's test set
    virtual std::string GetAdChoicesLogoTexture() const = 0;
    // The main images, first one first (may be empty).
    virtual std::vector<NativeImage> GetImageTextures() const = 0;
    // The first main image's texture name; "" for none.
    std::string GetImageTexture() const {
        const std::vector<NativeImage> images = GetImageTextures();
        return images.empty() ? std::string() : images.front().Texture;
    }
    // The objects the game shows the ad's parts in ("icon", "adchoices", "headline", "cta",
    // "advertiser", "image"), as it registers them.
    void RegisterView(const std::string& role, const std::string& object) {
        _views.emplace_back(role, object);
        ViewRegistered();
    }
    const std::vector<std::pair<std::string, std::string>>& RegisteredViews() const { return _views; }
    virtual ResponseInfo GetResponseInfo() const = 0;
    virtual void Destroy() = 0;

protected:
    // After each registration: the network counts the impression once the ad's views are known.
    virtual void ViewRegistered() {}

private:
    std::vector<std::pair<std::string, std::string>> _views;
};

class AdMobService {
public:
    using FullScreenLoaded = std::function<void(std::shared_ptr<FullScreenAd>, const AdError*)>;
    using NativeLoaded = std::function<void(std::shared_ptr<NativeAd>, const AdError*)>;

    virtual ~AdMobService() = default;
    virtual void SetRaiseAdEventsOnMainThread(bool onMain) = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    // slot: AdMobInterstitial, AdMobSplashInterstitial, AdMobAppOpen or AdMobRewarded.
    virtual void Load(AdSlot slot, const std::string& adUnitId, const AdRequest& request,
                      FullScreenLoaded done) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId) = 0;
    virtual void LoadNative(const std::string& adUnitId, const AdRequest& request, NativeLoaded done) = 0;
};

// The ad network's published test unit id of a format (development builds use these).
const char* AdMobTestUnitId(AdSlot slot);

}  // namespace platform
