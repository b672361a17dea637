#pragma once
// NativeAdsLobbyScreen: loads AdMob native ads one after another and puts each into the next
// hidden native-ad tile of the lobby (ListItemNatives), which then shows.
//
// A request goes through the main-thread dispatcher. A failed load asks again 5 s of real time
// later (also while the time scale is 0), without limit. A loaded ad waits until native_ads_on_off
// is non-zero and the lobby's canvas group alpha is exactly 1 (a lobby hidden or fading in keeps
// it waiting); it then fills the first hidden tile and the next ad is asked for 0.1 s of scaled
// time later. An ad that finds no hidden tile is dropped and no more ads are asked for this run.
// A tap on a tile's ad sets AppOpenAdManager::ResumeFromAds; the ad's close clears it.

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "platform/sdk/AdMobService.h"

class UIScreenLevelSelection;

class NativeAdsLobbyScreen : public engine::Component {
    ENGINE_COMPONENT(NativeAdsLobbyScreen, "NativeAdsLobbyScreen")
public:
    static constexpr double kRetrySeconds = 5.0;
    static constexpr double kNextRequestSeconds = 0.1;

    engine::Ref<UIScreenLevelSelection> _lobby;
    // The lobby native ad unit (a build setting; development builds use the test unit).
    std::string idNative = "ca-app-pub-0000000000000000/1000000007";

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    bool NativeLoaded() const { return _nativeLoaded; }
    bool RequestsEnded() const { return _ended; }
    // The last loaded ad (kept after it fills its tile, until the next one loads).
    const std::shared_ptr<platform::NativeAd>& AdNative() const { return _adNative; }

private:
    void Request();
    void Load();
    engine::Task RetryAfterRealSeconds(double seconds);

    std::shared_ptr<platform::NativeAd> _adNative;
    bool _nativeLoaded = false;
    bool _ended = false;
};
