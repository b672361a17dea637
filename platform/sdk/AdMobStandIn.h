#pragma once
// The AdMob stand-in: loads fill or fail by the scenario's sequence of each format after its
// latency; shows play through the shared AdScreen; paid events carry the scenario's micros and
// currency. Records every call and event ("initialize", "load", "loaded", "load_failed", "show",
// "opened", "paid", "clicked", "reward", "closed", "show_failed", "destroy", ...). A native ad
// records its "impression" (and then "paid") the frame after the game registers its views.
//
// Thread: an event of a format whose scenario says "other" is raised from a worker thread, unless
// the game asked for main-thread events, in which case it is handed to the engine dispatcher.

#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/AdMobService.h"
#include "platform/sdk/AdScreen.h"
#include "platform/sdk/SdkRecord.h"
#include "platform/sdk/SdkScheduler.h"

namespace platform {

struct SdkContext;

// One ad request as the network received it.
struct AdMobRequestRecord {
    std::string format;  // "admob.interstitial", "admob.banner", "admob.native", ...
    std::string unit;
    AdRequest request;
};

class AdMobStandIn : public AdMobService {
public:
    explicit AdMobStandIn(SdkContext& context) : _context(context) {}

    void SetRaiseAdEventsOnMainThread(bool onMain) override;
    void Initialize(std::function<void()> onInitialized) override;
    void Load(AdSlot slot, const std::string& adUnitId, const AdRequest& request,
              FullScreenLoaded done) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId) override;
    void LoadNative(const std::string& adUnitId, const AdRequest& request, NativeLoaded done) override;

    SdkRecorder& Recorder() { return _recorder; }
    // Every load request with what it carried (keywords, the non-personalised extra), in order.
    const std::vector<AdMobRequestRecord>& Requests() const { return _requests; }
    bool RaisesOnMainThread() const { return _onMain; }
    void Reset();

    // ---- used by the ads it made ----
    void Raise(AdSlot slot, double delay, std::function<void()> fn);
    const AdFormatScenario& Scenario(AdSlot slot) const;
    AdScreen& Screen();
    int Generation() const { return _generation; }
    ResponseInfo ResponseOf(AdSlot slot) const;
    void AddRequest(AdMobRequestRecord r) { _requests.push_back(std::move(r)); }

private:
    SdkContext& _context;
    SdkRecorder _recorder;
    std::vector<AdMobRequestRecord> _requests;
    bool _onMain = false;
    int _generation = 0;
    std::size_t _loads[static_cast<int>(AdSlot::Count)] = {};
};

}  // namespace platform
