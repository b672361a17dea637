/*
 * Turns ad events into log lines that start with the ad's format name, and paid events into
 * impression records for analytics. The event methods are virtual defaults: a control overrides
 * one to add its own work and may still call the base for the log line. The format name comes from
 * _adType, so a control sets its type before its events arrive.
 */
#include "game/services/ads/admob/AdmobEventBase.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/analytics/AdImpressionRecord.h"

ENGINE_REGISTER_COMPONENT(AdmobEventBase)

const char* AdTypeName(AD_TYPE type) {
    switch (type) {
        case AD_TYPE::AOA:
            return "AOA";
        case AD_TYPE::REWARD:
            return "REWARD";
        case AD_TYPE::INTER_BACKFILL:
            return "INTER_BACKFILL";
        case AD_TYPE::NATIVE_INTER:
            return "NATIVE_INTER";
        case AD_TYPE::BANNER:
            return "BANNER";
        case AD_TYPE::MREC_NATIVE:
            return "MREC_NATIVE";
    }
    // Reached when the value matches no enumerator, for example an out-of-range integer cast to
    // AD_TYPE.
    return "UNKNOWN";
}

void AdmobEventBase::Log(const std::string& value) {
    engine::Log::Error("===== " + value);
}

// Empty, because the base holds no ad to take response info from; a control that reports revenue
// overrides it and calls SendRevenue.
void AdmobEventBase::OnAdPaid(const platform::AdValue&) {}

void AdmobEventBase::OnAdImpressionRecorded() {
    Log(std::string(AdTypeName(_adType)) + " ad recorded an impression.");
}

void AdmobEventBase::OnAdClicked() {
    Log(std::string(AdTypeName(_adType)) + " ad was clicked.");
}

void AdmobEventBase::OnAdFullScreenContentOpened() {
    Log(std::string(AdTypeName(_adType)) + " ad full screen content opened.");
}

void AdmobEventBase::OnAdFullScreenContentClosed() {
    Log(std::string(AdTypeName(_adType)) + " ad full screen content closed.");
}

void AdmobEventBase::OnAdFullScreenContentFailed(const platform::AdError& error) {
    Log(std::string(AdTypeName(_adType)) +
        " ad failed to open full screen content with error : " + error.ToString());
}

void AdmobEventBase::SendRevenue(const platform::ResponseInfo& info, const std::string& productionUnit,
                                 const char* format, const platform::AdValue& value) {
    AdImpressionRecord r;
    r.adPlatform = info.MediationAdapterClassName;
    r.adSource = info.LoadedAdSourceName;
    r.adUnitName = productionUnit;
    r.adFormat = format;
    // AdMob gives the value in micros, millionths of the currency unit: 2500 stands for 0.0025.
    r.value = AdImpressionRecord::FromMicros(value.Value);
    r.currency = value.CurrencyCode;
    r.monetizationNetwork = info.LoadedAdSourceName;
    r.mediationNetwork = platform::MediationNetwork::GoogleAdMob;
    r.Send();
}
