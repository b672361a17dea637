#pragma once
// The analytics sink: records every event in memory and, once a file is set (the app sets
// <data folder>/analytics.jsonl), appends it there as one JSON line:
//   {"frame":12,"time":0.2,"name":"level_start","parameters":[["level","ufo"]]}
// Parameters keep their order and type. Nothing leaves the machine.
//
// A line can be torn (a full disk, a killed game): each session starts its lines on a fresh line,
// a failed write is reported once (the events stay in memory; each later event tries again), and
// ReadFile skips a line that is not a whole event.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/device/Stamp.h"
#include "platform/sdk/AnalyticsService.h"

namespace platform {

struct AnalyticsRecord {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    Stamp at;
};

class AnalyticsStandIn : public AnalyticsService {
public:
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    // Empty: memory only. The file is appended to, so one data folder keeps the whole history.
    void SetFile(const std::filesystem::path& file);
    const std::filesystem::path& File() const { return _file; }

    const std::vector<AnalyticsRecord>& Records() const { return _records; }
    std::vector<std::string> Names() const;
    void ClearRecords() { _records.clear(); }
    void Reset();

    // One record as its JSON line (without the newline).
    static std::string ToJsonLine(const AnalyticsRecord& record);
    // The events of a log file in order, one JSON object per line; a line that is not one is
    // skipped (and counted in `skipped`).
    static std::vector<nlohmann::json> ReadFile(const std::filesystem::path& file,
                                                std::size_t* skipped = nullptr);

private:
    void OpenFile();
    void ReportFailure(const std::string& what);

    std::vector<AnalyticsRecord> _records;
    std::filesystem::path _file;
    std::ofstream _out;
    bool _reportedFailure = false;
};

}  // namespace platform
