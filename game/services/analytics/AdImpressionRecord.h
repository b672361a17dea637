#pragma once
// The ad-impression revenue record, sent by every ad handler when its ad reports paid revenue:
//   analytics "ad_impression", then "ad_impression_abi", each with, in this order,
//     "ad_platform", "ad_source", "ad_unit_name", "ad_format", "value" (double), "currency";
//   then the attribution ad-revenue record: monetization network, mediation network, the
//   currency, the revenue, and the text map "ad_platform", "ad_source", "ad_unit_name",
//   "ad_format", "placement" (""), "value" (the revenue as text), "currency".
// The currency is the one the ad reported (an ad paid in EUR is recorded in EUR). The value text
// is the shortest text that reads back as the same double, with a '.' whatever the locale
// (12,345 micros -> "0.012345"). Any error while sending is caught and logged at error level.

#include <string>

#include "platform/sdk/AttributionService.h"

struct AdImpressionRecord {
    std::string adPlatform;  // AdMob: the mediation adapter class name; MAX: "AppLovin"
    std::string adSource;    // AdMob: the loaded adapter's ad source name; MAX: the network
    std::string adUnitName;
    std::string adFormat;
    double value = 0;  // in `currency`
    std::string currency;
    std::string monetizationNetwork;  // AdMob: the same ad's ad source name; MAX: "AppLovin"
    platform::MediationNetwork mediationNetwork = platform::MediationNetwork::GoogleAdMob;
    std::string attributionPlatform;  // "ad_platform" in the attribution map (MAX: "appLovin")

    // The revenue of an AdMob paid event: micros / 1,000,000.
    static double FromMicros(long long micros) { return static_cast<double>(micros) / 1'000'000.0; }
    // "value" as text.
    static std::string ValueText(double value);

    void Send() const;
};
