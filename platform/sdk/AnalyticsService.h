#pragma once
// Firebase Analytics as the game uses it: named events with ordered, typed parameters.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace platform
