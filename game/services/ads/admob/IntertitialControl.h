#pragma once
// IntertitialControl: a self-contained interstitial whose handlers only log, acting only on its own
// calls. LoadAd() drops a held ad and loads a new one; ShowAd() shows it when it can show, else logs
// "Interstitial ad is not ready yet."; DestroyAd() destroys it; LogResponseInfo() logs its
// response information.
//
// Unit: the published test interstitial unit in a development build, else ProductionID (which is
// the published test unit too until a production unit is configured).

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "platform/sdk/AdMobService.h"

class IntertitialControl : public engine::Component {
    ENGINE_COMPONENT(IntertitialControl, "IntertitialControl")
public:
    std::string ProductionID = "ca-app-pub-3940256099942544/1033173712";
    std::shared_ptr<platform::FullScreenAd> _interstitialAd;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    void LoadAd();
    void ShowAd();
    void DestroyAd();
    void LogResponseInfo();

private:
    void OnLoaded(std::shared_ptr<platform::FullScreenAd> loaded, const platform::AdError* error);
    void RegisterEvents();
};
