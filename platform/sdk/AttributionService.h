#pragma once
// AppsFlyer as the game uses it: in-app events and ad-revenue records.

#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class MediationNetwork { GoogleAdMob, ApplovinMax };

using TextMap = std::vector<std::pair<std::string, std::string>>;  // keeps its order

struct AdRevenueRecord {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::GoogleAdMob;
    std::string currencyIso4217Code;
    double eventRevenue = 0;
    TextMap additionalParameters;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void SendEvent(const std::string& name, const TextMap& values) = 0;
    virtual void LogAdRevenue(const AdRevenueRecord& record) = 0;
};

}  // namespace platform
