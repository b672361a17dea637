#pragma once
// One entry of an SDK stand-in's recorder: a call the game made ("load", "show", ...) or an event
// the SDK raised ("loaded", "closed", "paid", ...), with the format, its detail and when.

#include <string>
#include <vector>

#include "platform/device/Stamp.h"

namespace platform {

struct SdkRecord {
    std::string what;    // "load", "loaded", "show", "opened", "reward", "closed", "paid", ...
    std::string format;  // "admob.rewarded", "max.mrec", "remote_config", ...
    std::string detail;  // unit id, error text, placement, ...
    Stamp at;
};

class SdkRecorder {
public:
    void Add(std::string what, std::string format, std::string detail = "") {
        _records.push_back({std::move(what), std::move(format), std::move(detail), Stamp::Now()});
    }
    const std::vector<SdkRecord>& Records() const { return _records; }
    // How many entries have `what` (and, when given, `format`).
    int Count(const std::string& what, const std::string& format = "") const {
        int n = 0;
        for (const auto& r : _records) n += r.what == what && (format.empty() || r.format == format);
        return n;
    }
    void Clear() { _records.clear(); }

private:
    std::vector<SdkRecord> _records;
};

// The full-screen ad on screen, as the window draws it.
struct ShowingAd {
    bool showing = false;
    std::string format;     // "admob.interstitial", "max.rewarded", ...
    double countdown = 0;   // real seconds before the close button (rewarded) / the reward
    bool closable = false;  // the close button is there
};

}  // namespace platform
