#pragma once
// AdsManager: the mediation layer's entry for the banner, the medium rectangle, rewarded videos and
// the "done_ads" gate of interstitials.
//
// Debug switch (isDebug, set in the scene): every ad request finishes at once without an ad; a
// continuation runs exactly once, inside the call. Without the switch the requests go through
// their gates; the mediation SDK itself is wired in by the ad layer, so until then no rewarded
// video is ever ready and the banner and rectangle are kept as state only.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/base/Ref.h"
#include "game/framework/KeptInstance.h"

class AdsManager : public engine::Component {
    ENGINE_COMPONENT(AdsManager, "AdsManager")
public:
    static KeptInstance<AdsManager> instance;

    bool isDebug = false;

    void Fields(engine::FieldVisitor& v) override { v.Field("isDebug", isDebug); }
    void Awake() override;
    void OnDestroy() override;

    // Logs "=============== ShowBanner" at error level and shows the bottom banner.
    void ShowBanner();
    // Creates "done_ads" = 1 and flushes the store, unless the key exists.
    void SetDone();
    // A rewarded video under the placement `position`; actionDone runs only when the reward is
    // earned (at once with the debug switch).
    void ShowRewardVideo(std::function<void()> actionDone, const std::string& position = "");
    // Hides the medium rectangle (logs "================== HideMRECs" at error level) and 2 s
    // later clears AppOpenAdManager::ResumeFromAds.
    void HideMRECs();
    // When show_mrec is on: hides the banner and shows the medium rectangle at the bottom centre.
    void ShowMRECsBottom();

    bool IsBannerShowing() const { return _bannerShowing; }
    bool IsMRECShowing() const { return _mrecShowing; }
    // Whether the mediation layer has a rewarded video ready (none until the SDK is wired in).
    bool IsRewardedReady() const { return _rewardedReady; }

private:
    engine::Task ClearResumeFromAdsLater();
    bool _bannerShowing = false;
    bool _mrecShowing = false;
    bool _rewardedReady = false;
};
