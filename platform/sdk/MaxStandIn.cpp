/*
 * Simulates an ad SDK from scenario data, so loads, shows and clicks end in the same kind of
 * events the game would get from a real one. Calls are recorded at once, while their results are
 * queued through Raise and reach the game's handlers later. Full-screen ads go through Load and
 * then Show, which uses up the loaded ad; banner and rectangle load on creation and are drawn from
 * the layout getters. InitializeSdk has to finish before full-screen loads can succeed. Queued
 * work carries the generation it was made in, and Reset raises that number to cancel it.
 */
#include "platform/sdk/MaxStandIn.h"

#include <cstdio>

#include "platform/device/Device.h"
#include "platform/sdk/SdkContext.h"

namespace platform {

struct Vector2Dp {
    float x, y;
};

const AdFormatScenario& MaxStandIn::Scenario(AdSlot slot) const {
    return _context.scenario.Of(slot);
}

float MaxStandIn::ScreenDensity() const {
    return Device::App().Density();
}

void MaxStandIn::Raise(AdSlot slot, double delay, std::function<void()> fn) {
    if (!fn) return;
    const int gen = _generation;
    _context.scheduler.After(delay, Scenario(slot).thread, [this, gen, fn = std::move(fn)] {
        if (gen == _generation) fn();
    });
}

MaxAdInfo MaxStandIn::Info(AdSlot slot, const char* format, const std::string& unit) const {
    const AdFormatScenario& f = Scenario(slot);
    MaxAdInfo info;
    info.AdUnitIdentifier = unit;
    info.AdFormat = format;
    info.NetworkName = f.source;
    info.Placement = "";
    // paidMicros counts millionths of a currency unit: 12500 becomes 0.0125.
    info.Revenue = static_cast<double>(f.paidMicros) / 1'000'000.0;
    info.RevenueCurrency = f.currency;
    return info;
}

void MaxStandIn::SetHasUserConsent(bool hasConsent) {
    _hasUserConsent = hasConsent;
    _recorder.Add("has_user_consent", "max", hasConsent ? "true" : "false");
}

namespace {

// The device's screen in density-independent pixels.
Vector2Dp ScreenDp() {
    const auto& app = Device::App();
    // A density of zero or less would break the divisions below, so 1 takes its place and dp then
    // equal pixels. A 1080 x 1920 screen at density 3 gives 360 x 640 dp.
    const float density = app.Density() > 0 ? app.Density() : 1;
    const float w = app.ScreenWidth() > 0 ? static_cast<float>(app.ScreenWidth()) : 1080;
    const float h = app.ScreenHeight() > 0 ? static_cast<float>(app.ScreenHeight()) : 1920;
    return {w / density, h / density};
}

}  // namespace

MaxViewLayout MaxStandIn::GetBannerLayout(const std::string&) const {
    MaxViewLayout l;
    const MaxViewState& s = _banner.state;
    // Both flags are needed: a banner shown before its load ends gets a layout only once the load
    // succeeds.
    if (!s.visible || !s.loaded) return l;
    const Vector2Dp screen = ScreenDp();
    l.shown = true;
    l.width = screen.x;
    l.height = 50;
    // Every position but TopCenter ends at the bottom edge; on a screen 640 dp high that is y =
    // 590.
    l.y = s.position == MaxViewPosition::TopCenter ? 0 : screen.y - l.height;
    return l;
}

MaxViewLayout MaxStandIn::GetMRecLayout(const std::string&) const {
    MaxViewLayout l;
    const MaxViewState& s = _mrec.state;
    if (!s.visible || !s.loaded) return l;
    const Vector2Dp screen = ScreenDp();
    l.shown = true;
    l.width = 300;
    l.height = 250;
    // Coordinates set by hand win over the named position until UpdateMRecPosition is given a
    // position or the view is created again.
    if (s.custom) {
        l.x = s.x;
        l.y = s.y;
    } else if (s.position == MaxViewPosition::TopCenter) {
        l.x = (screen.x - l.width) / 2;
    } else if (s.position == MaxViewPosition::CenterLeft) {
        // An axis not set in a branch keeps the layout's default. On 360 x 640 dp, Centered gives
        // (30, 195) and the bottom placement (30, 390).
        l.y = (screen.y - l.height) / 2;
    } else if (s.position == MaxViewPosition::Centered) {
        l.x = (screen.x - l.width) / 2;
        l.y = (screen.y - l.height) / 2;
    } else {
        l.x = (screen.x - l.width) / 2;
        l.y = screen.y - l.height;
    }
    return l;
}

void MaxStandIn::InitializeSdk() {
    _recorder.Add("initialize", "max");
    // A repeated call is recorded but starts no second timer, so _onInit runs at most once between
    // Resets.
    if (_initStarted) return;
    _initStarted = true;
    const int gen = _generation;
    // Start-up belongs to no ad slot, so it can't use Raise and repeats the generation check
    // itself.
    _context.scheduler.After(_context.scenario.maxInitSeconds, CallbackThread::Main, [this, gen] {
        if (gen != _generation) return;
        // Set before the handler runs, so a load started inside _onInit is already accepted. The
        // handler is read here, not when InitializeSdk was called, so one set during the delay
        // still gets called.
        _initialized = true;
        _recorder.Add("initialized", "max");
        if (_onInit) _onInit();
    });
}

// Starts a load whose outcome is fixed now and reported later. The lambdas keep a reference to
// `ad`, which works because _inter and _rewarded are members that Reset assigns in place.
void MaxStandIn::Load(FullScreen& ad, const std::string& unit) {
    const char* path = ScenarioPath(ad.slot);
    _recorder.Add("load", path, unit);
    if (!_initialized) {
        Raise(ad.slot, 0, [this, &ad, unit, path] {
            _recorder.Add("load_failed", path, unit + " SDK not initialized");
            if (ad.events.OnAdLoadFailed) ad.events.OnAdLoadFailed(unit, {-5601, "SDK not initialized"});
        });
        return;
    }
    // Units aren't compared: a load for another unit is dropped too, with no event.
    if (ad.loading || ad.ready) return;  // the SDK ignores a load while one is ready or loading
    ad.loading = true;
    ad.unit = unit;
    const AdFormatScenario& f = Scenario(ad.slot);
    // The counter moves only for accepted loads, so early or ignored calls use up no step of the
    // fill sequence. The first accepted load asks for index 0.
    const bool fills = f.Fills(ad.loads++);
    Raise(ad.slot, f.loadSeconds, [this, &ad, unit, fills, path] {
        // Cleared before any handler runs, so OnAdLoadFailed can call Load again at once.
        ad.loading = false;
        if (!fills) {
            _recorder.Add("load_failed", path, unit);
            if (ad.events.OnAdLoadFailed) ad.events.OnAdLoadFailed(unit, {204, "No Fill"});
            return;
        }
        ad.ready = true;
        _recorder.Add("loaded", path, unit);
        if (ad.events.OnAdLoaded) ad.events.OnAdLoaded(unit, Info(ad.slot, ad.format, unit));
    });
}

// Uses up the loaded ad and hands its playback to the shared screen. The info is built once, so
// all events of one show carry the same data.
void MaxStandIn::Show(FullScreen& ad, const std::string& unit) {
    const char* path = ScenarioPath(ad.slot);
    _recorder.Add("show", path, unit);
    const MaxAdInfo info = Info(ad.slot, ad.format, unit);
    // A show for the wrong unit fails but leaves the loaded ad ready for its own unit.
    if (!ad.ready || ad.unit != unit) {
        Raise(ad.slot, 0, [this, &ad, unit, info, path] {
            _recorder.Add("display_failed", path, unit + " not ready");
            if (ad.events.OnAdDisplayFailed) ad.events.OnAdDisplayFailed(unit, {-24, "Ad not ready"}, info);
        });
        return;
    }
    // Cleared before playback, so a second show fails and the next load is accepted while this ad
    // is still on screen.
    ad.ready = false;
    const AdFormatScenario& f = Scenario(ad.slot);
    const bool rewarded = ad.slot == AdSlot::MaxRewarded;
    AdShowHandlers h;
    h.opened = [this, &ad, unit, info, path, paid = f.paid] {
        _recorder.Add("displayed", path, unit);
        if (ad.events.OnAdDisplayed) ad.events.OnAdDisplayed(unit, info);
        if (paid) {
            _recorder.Add("paid", path, unit);
            if (ad.events.OnAdRevenuePaid) ad.events.OnAdRevenuePaid(unit, info);
        }
    };
    h.clicked = [this, &ad, unit, info, path] {
        _recorder.Add("clicked", path, unit);
        if (ad.events.OnAdClicked) ad.events.OnAdClicked(unit, info);
    };
    h.reward = [this, &ad, unit, info, path] {
        _recorder.Add("reward", path, unit);
        if (ad.events.OnAdReceivedReward) ad.events.OnAdReceivedReward(unit, {"coins", 1}, info);
    };
    h.closed = [this, &ad, unit, info, path] {
        _recorder.Add("hidden", path, unit);
        if (ad.events.OnAdHidden) ad.events.OnAdHidden(unit, info);
    };
    // A failure here comes after `ready` was cleared, so the ad needs a new load before another
    // try.
    h.failed = [this, &ad, unit, info, path](const std::string& why) {
        _recorder.Add("display_failed", path, unit + " " + why);
        if (ad.events.OnAdDisplayFailed) ad.events.OnAdDisplayFailed(unit, {-23, why}, info);
    };
    AdSlot slot = ad.slot;
    // The screen gets Raise as its timer, so the steps it queues this way use the slot's thread
    // and stop after a Reset.
    _context.screen.Play(
        slot, f, rewarded, std::move(h),
        [this, slot](double delay, std::function<void()> fn) { Raise(slot, delay, std::move(fn)); });
}

void MaxStandIn::LoadView(View& view) {
    const char* path = ScenarioPath(view.slot);
    const AdFormatScenario& f = Scenario(view.slot);
    const bool fills = f.Fills(view.loads++);
    const std::string unit = view.unit;
    Raise(view.slot, f.loadSeconds, [this, &view, unit, fills, path, paid = f.paid] {
        // A view created again for another unit makes the older load stale. With "a" and then "b"
        // created before the delay ends, only the result for "b" is reported.
        if (view.unit != unit || !view.state.created) return;
        if (!fills) {
            _recorder.Add("load_failed", path, unit);
            if (view.events.OnAdLoadFailed) view.events.OnAdLoadFailed(unit, {204, "No Fill"});
            return;
        }
        view.state.loaded = true;
        _recorder.Add("loaded", path, unit);
        const MaxAdInfo info = Info(view.slot, view.format, unit);
        if (view.events.OnAdLoaded) view.events.OnAdLoaded(unit, info);
        // Revenue is reported right after the load, without waiting for the view to be shown.
        if (paid && view.events.OnAdRevenuePaid) view.events.OnAdRevenuePaid(unit, info);
    });
}

void MaxStandIn::CreateBanner(const std::string& unit, MaxViewPosition position) {
    _recorder.Add("create", "max.banner", unit);
    const bool visible = _banner.state.visible;  // a banner made anew keeps its visibility
    _banner.unit = unit;
    // Clears `loaded` as well, so the layout stays empty until the new load succeeds. Handlers and
    // the load counter lie outside the state and survive. Unit and `created` must be set before
    // LoadView, whose callback checks them.
    _banner.state = {};
    _banner.state.created = true;
    _banner.state.position = position;
    _banner.state.visible = visible;
    LoadView(_banner);
}

void MaxStandIn::SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                         const std::string& value) {
    _recorder.Add("extra_parameter", "max.banner", unit + " " + key + "=" + value);
    _bannerExtras[key] = value;
}

void MaxStandIn::SetBannerBackgroundColor(const std::string& unit, unsigned rgba) {
    char text[16];
    // Pads to eight hex digits, so 0x1A2B is recorded as "#00001A2B".
    std::snprintf(text, sizeof text, "#%08X", rgba);
    _recorder.Add("background", "max.banner", unit + " " + text);
}

void MaxStandIn::SetBannerWidth(const std::string& unit, float width) {
    // Only the record drops the fraction: 320.9 is written as 320 but kept whole in the state.
    _recorder.Add("width", "max.banner", unit + " " + std::to_string(static_cast<int>(width)));
    _banner.state.width = width;
}

void MaxStandIn::ShowBanner(const std::string& unit) {
    _recorder.Add("show", "max.banner", unit);
    _banner.state.visible = true;
}

void MaxStandIn::HideBanner(const std::string& unit) {
    _recorder.Add("hide", "max.banner", unit);
    _banner.state.visible = false;
}

void MaxStandIn::CreateMRec(const std::string& unit, MaxViewPosition position) {
    _recorder.Add("create", "max.mrec", unit);
    // ShowMRec may come before CreateMRec; carrying the flag over keeps that request alive.
    const bool visible = _mrec.state.visible;
    _mrec.unit = unit;
    _mrec.state = {};
    _mrec.state.created = true;
    _mrec.state.position = position;
    _mrec.state.visible = visible;
    LoadView(_mrec);
}

void MaxStandIn::ShowMRec(const std::string& unit) {
    _recorder.Add("show", "max.mrec", unit);
    _mrec.state.visible = true;
}

void MaxStandIn::HideMRec(const std::string& unit) {
    _recorder.Add("hide", "max.mrec", unit);
    _mrec.state.visible = false;
}

void MaxStandIn::UpdateMRecPosition(const std::string& unit, MaxViewPosition position) {
    _recorder.Add("move", "max.mrec", unit);
    _mrec.state.position = position;
    _mrec.state.custom = false;
}

void MaxStandIn::UpdateMRecPosition(const std::string& unit, float x, float y) {
    char text[64];
    std::snprintf(text, sizeof text, " (%g, %g)", x, y);
    _recorder.Add("move", "max.mrec", unit + text);
    _mrec.state.custom = true;
    _mrec.state.x = x;
    _mrec.state.y = y;
}

void MaxStandIn::ClickView(View& view) {
    const char* path = ScenarioPath(view.slot);
    _recorder.Add("clicked", path, view.unit);
    MaxAdInfo info = Info(view.slot, view.format, view.unit);
    // The unit is copied now, so creating the view again before the event runs doesn't change
    // which unit is reported.
    Raise(view.slot, 0, [&view, unit = view.unit, info] {
        if (view.events.OnAdClicked) view.events.OnAdClicked(unit, info);
    });
}

void MaxStandIn::Reset() {
    // Disowns all callbacks still queued, which would otherwise report old loads into the fresh
    // state.
    ++_generation;
    _recorder.Clear();
    _onInit = nullptr;
    _initialized = _initStarted = false;
    _hasUserConsent.reset();
    // Assigning whole objects also removes the game's event handlers, so they must be set again
    // along with a new InitializeSdk.
    _inter = FullScreen{AdSlot::MaxInterstitial, "INTER"};
    _rewarded = FullScreen{AdSlot::MaxRewarded, "REWARDED"};
    _banner = View{AdSlot::MaxBanner, "BANNER"};
    _mrec = View{AdSlot::MaxMrec, "MREC"};
    _bannerExtras.clear();
}

}  // namespace platform
