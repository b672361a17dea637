/*
 * Reports one paid impression to analytics under two event names, then to attribution. The
 * analytics events share one parameter list. An exception skips the sends that remain, but those
 * already made stand.
 */
#include "game/services/analytics/AdImpressionRecord.h"

#include <exception>

#include "engine/base/Log.h"
#include "platform/sdk/Sdk.h"

std::string AdImpressionRecord::ValueText(double value) {
    // fmt's "{}" is locale-independent and prints the shortest round-trip form.
    return fmt::format("{}", value);
}

void AdImpressionRecord::Send() const {
    try {
        // The revenue goes as a number here, while the attribution map below takes text.
        const std::vector<platform::AnalyticsParameter> params = {
            {"ad_platform", adPlatform}, {"ad_source", adSource}, {"ad_unit_name", adUnitName},
            {"ad_format", adFormat},     {"value", value},        {"currency", currency},
        };
        platform::Sdk::Analytics().LogEvent("ad_impression", params);
        platform::Sdk::Analytics().LogEvent("ad_impression_abi", params);
        platform::AdRevenueRecord revenue;
        revenue.monetizationNetwork = monetizationNetwork;
        revenue.mediationNetwork = mediationNetwork;
        revenue.currencyIso4217Code = currency;
        revenue.eventRevenue = value;
        // attributionPlatform replaces the platform name in this map only. Left empty, as
        // NativeMREC leaves it, both services get adPlatform.
        revenue.additionalParameters = {
            {"ad_platform", attributionPlatform.empty() ? adPlatform : attributionPlatform},
            {"ad_source", adSource},
            {"ad_unit_name", adUnitName},
            {"ad_format", adFormat},
            {"placement", ""},
            {"value", ValueText(value)},
            {"currency", currency},
        };
        platform::Sdk::Attribution().LogAdRevenue(revenue);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Ad revenue record failed: ") + e.what());
    }
}
