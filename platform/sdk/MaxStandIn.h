#pragma once
// The MAX stand-in: the SDK starts after the scenario's initSeconds; interstitial and rewarded
// loads fill or fail by their sequences; views (banner, MREC) load once created and can be shown,
// hidden and moved; shows play through the shared AdScreen. Records every call and event.
// Where each view is, in density-independent pixels, is kept for the window to draw.

#include <map>
#include <optional>
#include <string>

#include "platform/sdk/AdScenario.h"
#include "platform/sdk/MaxService.h"
#include "platform/sdk/SdkRecord.h"

namespace platform {

struct SdkContext;

// A view as the window draws it, in density-independent pixels from the top-left corner.
struct MaxViewState {
    bool created = false;
    bool loaded = false;
    bool visible = false;
    MaxViewPosition position = MaxViewPosition::BottomCenter;
    bool custom = false;  // placed at (x, y) instead of `position`
    float x = 0, y = 0;
    float width = 0;  // banner width in pixels when set
};

class MaxStandIn : public MaxService {
public:
    explicit MaxStandIn(SdkContext& context) : _context(context) {}

    void SetSdkInitializedHandler(std::function<void()> handler) override { _onInit = std::move(handler); }
    void SetHasUserConsent(bool hasConsent) override;
    void InitializeSdk() override;
    bool IsInitialized() const override { return _initialized; }
    float ScreenDensity() const override;

    void SetInterstitialEvents(MaxFullScreenEvents events) override { _inter.events = std::move(events); }
    void LoadInterstitial(const std::string& unit) override { Load(_inter, unit); }
    bool IsInterstitialReady(const std::string& unit) const override {
        return _inter.ready && _inter.unit == unit;
    }
    void ShowInterstitial(const std::string& unit) override { Show(_inter, unit); }

    void SetRewardedEvents(MaxFullScreenEvents events) override { _rewarded.events = std::move(events); }
    void LoadRewardedAd(const std::string& unit) override { Load(_rewarded, unit); }
    bool IsRewardedAdReady(const std::string& unit) const override {
        return _rewarded.ready && _rewarded.unit == unit;
    }
    void ShowRewardedAd(const std::string& unit) override { Show(_rewarded, unit); }

    void SetBannerEvents(MaxViewEvents events) override { _banner.events = std::move(events); }
    void CreateBanner(const std::string& unit, MaxViewPosition position) override;
    void SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                 const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& unit, unsigned rgba) override;
    void SetBannerWidth(const std::string& unit, float width) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;

    void SetMRecEvents(MaxViewEvents events) override { _mrec.events = std::move(events); }
    void CreateMRec(const std::string& unit, MaxViewPosition position) override;
    void ShowMRec(const std::string& unit) override;
    void HideMRec(const std::string& unit) override;
    void UpdateMRecPosition(const std::string& unit, MaxViewPosition position) override;
    void UpdateMRecPosition(const std::string& unit, float x, float y) override;

    // The stand-in keeps one banner and one rectangle: any unit names them. The banner spans the
    // screen's width, 50 dp high; the rectangle is 300 x 250 dp.
    MaxViewLayout GetBannerLayout(const std::string& unit = "") const override;
    MaxViewLayout GetMRecLayout(const std::string& unit = "") const override;

    // The player taps the banner or the rectangle: "clicked" recorded, the view's click event.
    void ClickBanner() { ClickView(_banner); }
    void ClickMRec() { ClickView(_mrec); }

    SdkRecorder& Recorder() { return _recorder; }
    const MaxViewState& Banner() const { return _banner.state; }
    const MaxViewState& MRec() const { return _mrec.state; }
    const std::map<std::string, std::string>& BannerExtraParameters() const { return _bannerExtras; }
    // The consent the game declared (none: never declared, which the SDK treats as no consent).
    std::optional<bool> HasUserConsent() const { return _hasUserConsent; }
    void Reset();

private:
    struct FullScreen {
        AdSlot slot;
        const char* format;  // MaxAdInfo::AdFormat
        MaxFullScreenEvents events;
        std::string unit;
        bool ready = false;
        bool loading = false;
        std::size_t loads = 0;
    };
    struct View {
        AdSlot slot;
        const char* format;
        MaxViewEvents events;
        MaxViewState state;
        std::string unit;
        std::size_t loads = 0;
    };

    void Load(FullScreen& ad, const std::string& unit);
    void Show(FullScreen& ad, const std::string& unit);
    void LoadView(View& view);
    void ClickView(View& view);
    void Raise(AdSlot slot, double delay, std::function<void()> fn);
    MaxAdInfo Info(AdSlot slot, const char* format, const std::string& unit) const;
    const AdFormatScenario& Scenario(AdSlot slot) const;

    SdkContext& _context;
    SdkRecorder _recorder;
    std::function<void()> _onInit;
    bool _initialized = false;
    bool _initStarted = false;
    std::optional<bool> _hasUserConsent;
    int _generation = 0;
    FullScreen _inter{AdSlot::MaxInterstitial, "INTER"};
    FullScreen _rewarded{AdSlot::MaxRewarded, "REWARDED"};
    View _banner{AdSlot::MaxBanner, "BANNER"};
    View _mrec{AdSlot::MaxMrec, "MREC"};
    std::map<std::string, std::string> _bannerExtras;
};

}  // namespace platform
