/*
 * Records attribution calls in memory for later inspection: events and ad revenue go into two
 * separate lists, so the order between an event and a revenue record is not kept, and only events
 * carry a stamp. Events() and Revenue() return references to the live lists, which Reset empties,
 * while EventNames() builds a copy.
 */
#pragma once
// The attribution stand-in: keeps every in-app event and ad-revenue record, in order.

#include <string>
#include <vector>

#include "platform/device/Stamp.h"
#include "platform/sdk/AttributionService.h"

namespace platform {

struct AttributionEvent {
    std::string name;
    TextMap values;
    Stamp at;
};

class AttributionStandIn : public AttributionService {
public:
    void SendEvent(const std::string& name, const TextMap& values) override {
        _events.push_back({name, values, Stamp::Now()});
    }
    void LogAdRevenue(const AdRevenueRecord& record) override { _revenue.push_back(record); }

    const std::vector<AttributionEvent>& Events() const { return _events; }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> out;
        for (const auto& e : _events) out.push_back(e.name);
        return out;
    }
    const std::vector<AdRevenueRecord>& Revenue() const { return _revenue; }
    void Reset() {
        _events.clear();
        _revenue.clear();
    }

private:
    std::vector<AttributionEvent> _events;
    std::vector<AdRevenueRecord> _revenue;
};

}  // namespace platform
