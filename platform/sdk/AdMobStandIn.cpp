/*
 * Plays the AdMob interface from a scenario instead of a network. A load is recorded, gets its
 * fill or failure from a counter at the moment of the request, and answers after the scenario's
 * latency through Raise, which chooses the thread. The ads keep a reference to the AdMobStandIn
 * that made them, so it must outlive them and the callbacks still scheduled. They share its
 * recorder, so one log holds calls and events in order. Reset raises a generation number, by which
 * loads under way and earlier full-screen and native ads can tell that they are stale.
 */
#include "platform/sdk/AdMobStandIn.h"

#include "engine/base/Log.h"
#include "engine/time/Dispatcher.h"
#include "platform/sdk/SdkContext.h"

namespace platform {
namespace {

class FullScreenAdStandIn : public FullScreenAd, public std::enable_shared_from_this<FullScreenAdStandIn> {
public:
    // Generation and response info are taken once, at creation. The id therefore stays the same
    // for the life of the ad, and a later Reset shows up as a difference between the two
    // generation numbers.
    FullScreenAdStandIn(AdMobStandIn& sdk, AdSlot slot, std::string unit)
        : _sdk(sdk),
          _slot(slot),
          _unit(std::move(unit)),
          _generation(sdk.Generation()),
          _info(sdk.ResponseOf(slot)) {}

    bool CanShowAd() const override { return Alive() && !_used; }
    const std::string& AdUnitId() const override { return _unit; }
    ResponseInfo GetResponseInfo() const override { return _info; }

    // A repeated call returns before it reaches the recorder, so the log holds one "destroy" per
    // ad.
    void Destroy() override {
        if (_destroyed) return;
        _destroyed = true;
        _sdk.Recorder().Add("destroy", ScenarioPath(_slot), _unit);
    }

    // Needs an ad owned by a shared_ptr, as Load makes it, since shared_from_this throws
    // otherwise. The callbacks capture self, so an ad the game lets go of during the show lives
    // until they are released. "show" is recorded before the check, so a refused call is in the
    // log too.
    void Show(std::function<void(const AdReward&)> onReward) override {
        const char* format = ScenarioPath(_slot);
        _sdk.Recorder().Add("show", format, _unit);
        auto self = shared_from_this();
        if (!CanShowAd()) {
            // The refusal is scheduled through Raise with no delay, so it follows the same thread
            // choice as the slot's other events. Code 1 marks a refusal here; code 2 below marks a
            // show that failed after it was accepted.
            _sdk.Raise(_slot, 0, [self] {
                self->Record("show_failed", "the ad was already used or destroyed");
                if (self->OnAdFullScreenContentFailed)
                    self->OnAdFullScreenContentFailed({1, "The ad was already used."});
            });
            return;
        }
        // Set before Play, so a second Show made while this one is running, or from one of its
        // handlers, is refused.
        _used = true;
        const AdFormatScenario& f = _sdk.Scenario(_slot);
        const bool rewarded = _slot == AdSlot::AdMobRewarded;
        AdShowHandlers h;
        // f is captured as a copy, so the amount paid is the one in force when Show was called.
        // With the default scenario the log gets "opened", then "paid" with the unit id and "12345
        // USD".
        h.opened = [self, f] {
            if (!self->Alive()) return;
            self->Record("opened");
            if (self->OnAdFullScreenContentOpened) self->OnAdFullScreenContentOpened();
            if (f.paid) {
                self->Record("paid", std::to_string(f.paidMicros) + " " + f.currency);
                if (self->OnAdPaid) self->OnAdPaid({f.paidMicros, f.currency});
            }
        };
        h.clicked = [self] {
            if (!self->Alive()) return;
            self->Record("clicked");
            if (self->OnAdClicked) self->OnAdClicked();
        };
        // The reward is recorded even if the game passed no callback, so the log still shows that
        // it was granted.
        h.reward = [self, onReward] {
            self->Record("reward");
            if (onReward) onReward({"coins", 1});
        };
        h.closed = [self] {
            self->Record("closed");
            if (self->OnAdFullScreenContentClosed) self->OnAdFullScreenContentClosed();
        };
        h.failed = [self](const std::string& why) {
            self->Record("show_failed", why);
            if (self->OnAdFullScreenContentFailed) self->OnAdFullScreenContentFailed({2, why});
        };
        // Locals, because using _slot or _sdk inside the lambda would capture this without keeping
        // the ad alive. The reference capture of sdk reaches the AdMobStandIn itself, not a
        // variable that ends with this call.
        AdSlot slot = _slot;
        AdMobStandIn& sdk = _sdk;
        _sdk.Screen().Play(
            _slot, f, rewarded, std::move(h),
            [&sdk, slot](double delay, std::function<void()> fn) { sdk.Raise(slot, delay, std::move(fn)); });
    }

private:
    // A destroyed ad still finishes a show in progress (the SDK owns the screen), but an ad from
    // before a reset raises nothing.
    bool Alive() const { return _generation == _sdk.Generation() && !_destroyed; }
    void Record(const char* what, std::string detail = "") {
        _sdk.Recorder().Add(what, ScenarioPath(_slot), detail.empty() ? _unit : _unit + " " + detail);
    }

    AdMobStandIn& _sdk;
    AdSlot _slot;
    std::string _unit;
    int _generation;
    ResponseInfo _info;
    bool _used = false;
    bool _destroyed = false;
};

// One view can load many times, and it counts its own loads: a new view starts again at the first
// "fill" entry, unlike the other formats, whose count is kept per slot in AdMobStandIn.
class BannerViewStandIn : public BannerView, public std::enable_shared_from_this<BannerViewStandIn> {
public:
    BannerViewStandIn(AdMobStandIn& sdk, std::string unit) : _sdk(sdk), _unit(std::move(unit)) {}

    void LoadAd(const AdRequest& request) override {
        _sdk.Recorder().Add("load", "admob.banner", _unit);
        _sdk.AddRequest({"admob.banner", _unit, request});
        const AdFormatScenario& f = _sdk.Scenario(AdSlot::AdMobBanner);
        // Decided now, not when the answer arrives. With "fill" [true, false] the first load of
        // this view succeeds, and the second and all later ones fail, because the last entry
        // repeats.
        const bool fills = f.Fills(_loads++);
        auto self = shared_from_this();
        _sdk.Raise(AdSlot::AdMobBanner, f.loadSeconds, [self, fills, f] {
            // A view destroyed while the load was under way gets no answer, and none is recorded.
            if (self->_destroyed) return;
            if (!fills) {
                self->_sdk.Recorder().Add("load_failed", "admob.banner", self->_unit);
                if (self->OnBannerAdLoadFailed) self->OnBannerAdLoadFailed({3, "No fill."});
                return;
            }
            self->_sdk.Recorder().Add("loaded", "admob.banner", self->_unit);
            if (self->OnBannerAdLoaded) self->OnBannerAdLoaded();
            // The paid event comes straight after the load, whether or not Show has been called.
            if (f.paid && self->OnAdPaid) self->OnAdPaid({f.paidMicros, f.currency});
        });
    }
    void Show() override { _visible = true, _sdk.Recorder().Add("show", "admob.banner", _unit); }
    void Hide() override { _visible = false, _sdk.Recorder().Add("hide", "admob.banner", _unit); }
    void Destroy() override {
        _destroyed = true, _visible = false, _sdk.Recorder().Add("destroy", "admob.banner", _unit);
    }
    // _destroyed is never cleared, so a Show after Destroy sets _visible but the view still
    // reports itself hidden.
    bool IsVisible() const override { return _visible && !_destroyed; }
    // Built anew on each call, so the id moves on as the record grows; full-screen and native ads
    // keep the one from their creation.
    ResponseInfo GetResponseInfo() const override { return _sdk.ResponseOf(AdSlot::AdMobBanner); }

private:
    AdMobStandIn& _sdk;
    std::string _unit;
    std::size_t _loads = 0;
    bool _visible = false;
    bool _destroyed = false;
};

// The network counts a native ad's impression once the game has registered its views, and then
// raises the paid event of the scenario (one impression per ad, however often it is shown).
class NativeAdStandIn : public NativeAd, public std::enable_shared_from_this<NativeAdStandIn> {
public:
    NativeAdStandIn(AdMobStandIn& sdk, std::string unit, int n)
        : _sdk(sdk),
          _unit(std::move(unit)),
          _n(n),
          _generation(sdk.Generation()),
          _info(sdk.ResponseOf(AdSlot::AdMobNative)) {}
    std::string GetHeadlineText() const override {
        return "Test Ad " + std::to_string(_n) + ": Makeover Studio";
    }
    std::string GetBodyText() const override { return "This is a test native ad from the ad scenario."; }
    std::string GetCallToActionText() const override { return "INSTALL"; }
    std::string GetAdvertiserText() const override { return "Test Advertiser"; }
    std::string GetIconTexture() const override { return "ads/native_icon"; }
    std::string GetAdChoicesLogoTexture() const override { return "ads/native_adchoices"; }
    std::vector<NativeImage> GetImageTextures() const override { return {{"ads/native_image", 1200, 627}}; }
    ResponseInfo GetResponseInfo() const override { return _info; }
    void Destroy() override { _destroyed = true; }

protected:
    // The first registration schedules the impression, and the flag is set at once, so registering
    // six views still gives one impression.
    void ViewRegistered() override {
        if (_impression || !Alive()) return;
        _impression = true;
        // A weak pointer, so the pending event does not keep the ad alive: if the game has dropped
        // it by then, no impression is counted. weak_from_this gives an empty pointer where
        // shared_from_this would throw.
        std::weak_ptr<NativeAdStandIn> weak = weak_from_this();
        if (weak.expired()) return;  // not owned by a shared pointer: nobody to raise to
        _sdk.Raise(AdSlot::AdMobNative, 0, [weak] {
            auto self = weak.lock();
            if (!self || !self->Alive()) return;
            self->_sdk.Recorder().Add("impression", "admob.native", self->_unit);
            const AdFormatScenario& f = self->_sdk.Scenario(AdSlot::AdMobNative);
            if (!f.paid) return;
            self->_sdk.Recorder().Add("paid", "admob.native",
                                      self->_unit + " " + std::to_string(f.paidMicros) + " " + f.currency);
            if (self->OnPaidEvent) self->OnPaidEvent({f.paidMicros, f.currency});
        });
    }

private:
    bool Alive() const { return _generation == _sdk.Generation() && !_destroyed; }

    AdMobStandIn& _sdk;
    std::string _unit;
    int _n;
    int _generation;
    ResponseInfo _info;
    bool _impression = false;
    bool _destroyed = false;
};

}  // namespace

std::string ResponseInfo::ToString() const {
    return "{ ResponseId: " + ResponseId + ", MediationAdapterClassName: " + MediationAdapterClassName +
           ", LoadedAdSourceName: " + LoadedAdSourceName + " }";
}

// Both interstitial slots share one unit id. The MAX slots have no AdMob unit and end in the
// default case.
const char* AdMobTestUnitId(AdSlot slot) {
    switch (slot) {
        case AdSlot::AdMobInterstitial:
        case AdSlot::AdMobSplashInterstitial:
            return "ca-app-pub-3940256099942544/1033173712";
        case AdSlot::AdMobRewarded:
            return "ca-app-pub-3940256099942544/5224354917";
        case AdSlot::AdMobAppOpen:
            return "ca-app-pub-3940256099942544/9257395921";
        case AdSlot::AdMobBanner:
            return "ca-app-pub-3940256099942544/6300978111";
        case AdSlot::AdMobNative:
            return "ca-app-pub-3940256099942544/2247696110";
        default:
            return "";
    }
}

// Raise reads the flag when it schedules an event, so a change applies to events raised from then
// on, not to those already waiting.
void AdMobStandIn::SetRaiseAdEventsOnMainThread(bool onMain) {
    _onMain = onMain;
    _recorder.Add("raise_on_main_thread", "admob", onMain ? "true" : "false");
}

// Goes straight to the scheduler rather than through Raise, since initialization belongs to no
// slot: the callback is set for the main thread whatever the scenario says.
void AdMobStandIn::Initialize(std::function<void()> onInitialized) {
    _recorder.Add("initialize", "admob");
    _context.scheduler.After(0, CallbackThread::Main, std::move(onInitialized));
}

const AdFormatScenario& AdMobStandIn::Scenario(AdSlot slot) const {
    return _context.scenario.Of(slot);
}
AdScreen& AdMobStandIn::Screen() {
    return _context.screen;
}

ResponseInfo AdMobStandIn::ResponseOf(AdSlot slot) const {
    const AdFormatScenario& f = Scenario(slot);
    return {f.adapter, f.source, "stand-in-" + std::to_string(_recorder.Records().size())};
}

// Takes the thread from the slot's scenario. For "other" with main-thread events on and a delay of
// 1.0, the wait of one second ends on the worker thread, which then posts fn to the dispatcher; in
// the remaining cases fn runs directly on the scenario's thread. An empty fn is dropped.
void AdMobStandIn::Raise(AdSlot slot, double delay, std::function<void()> fn) {
    if (!fn) return;
    const CallbackThread thread = Scenario(slot).thread;
    if (_onMain && thread == CallbackThread::Other) {
        // The SDK's own hand-over: the event leaves the worker thread through the dispatcher.
        _context.scheduler.After(delay, thread, [fn = std::move(fn)] { engine::Dispatcher::Post(fn); });
        return;
    }
    _context.scheduler.After(delay, thread, std::move(fn));
}

void AdMobStandIn::Load(AdSlot slot, const std::string& adUnitId, const AdRequest& request,
                        FullScreenLoaded done) {
    const char* format = ScenarioPath(slot);
    _recorder.Add("load", format, adUnitId);
    _requests.push_back({format, adUnitId, request});
    const AdFormatScenario& f = Scenario(slot);
    // Counted at the request, so results follow the order of the requests even if the answers
    // overlap.
    const bool fills = f.Fills(_loads[static_cast<int>(slot)]++);
    const int gen = _generation;
    Raise(slot, f.loadSeconds, [this, slot, adUnitId, fills, gen, done = std::move(done)] {
        // An answer from before a Reset is dropped without a record, so it cannot slip into the
        // new log.
        if (gen != _generation || !done) return;
        if (!fills) {
            _recorder.Add("load_failed", ScenarioPath(slot), adUnitId);
            // The error lives on this stack frame, so the pointer is good only during the
            // callback; a receiver that needs it later must copy it.
            AdError error{3, "No fill."};
            done(nullptr, &error);
            return;
        }
        // Recorded before done runs, so a Show made inside the callback is logged after "loaded".
        _recorder.Add("loaded", ScenarioPath(slot), adUnitId);
        done(std::make_shared<FullScreenAdStandIn>(*this, slot, adUnitId), nullptr);
    });
}

std::shared_ptr<BannerView> AdMobStandIn::CreateBanner(const std::string& adUnitId) {
    _recorder.Add("create", "admob.banner", adUnitId);
    return std::make_shared<BannerViewStandIn>(*this, adUnitId);
}

void AdMobStandIn::LoadNative(const std::string& adUnitId, const AdRequest& request, NativeLoaded done) {
    _recorder.Add("load", "admob.native", adUnitId);
    _requests.push_back({"admob.native", adUnitId, request});
    const AdFormatScenario& f = Scenario(AdSlot::AdMobNative);
    // n is kept to number the ad as well. A failed request uses up a number too: with "fill"
    // [false, true] the first ad delivered is "Test Ad 2".
    const std::size_t n = _loads[static_cast<int>(AdSlot::AdMobNative)]++;
    const bool fills = f.Fills(n);
    const int gen = _generation;
    Raise(AdSlot::AdMobNative, f.loadSeconds, [this, adUnitId, fills, gen, n, done = std::move(done)] {
        if (gen != _generation || !done) return;
        if (!fills) {
            _recorder.Add("load_failed", "admob.native", adUnitId);
            AdError error{3, "No fill."};
            done(nullptr, &error);
            return;
        }
        _recorder.Add("loaded", "admob.native", adUnitId);
        done(std::make_shared<NativeAdStandIn>(*this, adUnitId, static_cast<int>(n) + 1), nullptr);
    });
}

// Scheduled callbacks are not cancelled; the new generation makes pending full-screen and native
// loads return early when they fire. Clearing the counters starts those fill sequences again from
// their first entry.
void AdMobStandIn::Reset() {
    ++_generation;
    _recorder.Clear();
    _requests.clear();
    _onMain = false;
    for (auto& n : _loads) n = 0;
}

}  // namespace platform
