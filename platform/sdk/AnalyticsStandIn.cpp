#include "platform/sdk/AnalyticsStandIn.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace platform {

void AnalyticsStandIn::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    _records.push_back({name, parameters, Stamp::Now()});
    if (_file.empty()) return;
    if (!_out.is_open()) {
        std::error_code ec;
        std::filesystem::create_directories(_file.parent_path(), ec);
        _out.open(_file, std::ios::app);
    }
    if (!_out) {
        if (!_reportedFailure) engine::Log::Errorf("Analytics: cannot write {}", _file.string());
        _reportedFailure = true;
        return;
    }
    _out << ToJsonLine(_records.back()) << '\n';
    _out.flush();
}

void AnalyticsStandIn::SetFile(const std::filesystem::path& file) {
    if (file == _file) return;
    _out.close();
    _out.clear();
    _file = file;
    _reportedFailure = false;
}

std::vector<std::string> AnalyticsStandIn::Names() const {
    std::vector<std::string> out;
    for (const auto& r : _records) out.push_back(r.name);
    return out;
}

void AnalyticsStandIn::Reset() {
    _records.clear();
    SetFile({});
}

std::string AnalyticsStandIn::ToJsonLine(const AnalyticsRecord& record) {
    nlohmann::ordered_json line;
    line["frame"] = record.at.frame;
    line["time"] = record.at.realTime;
    line["name"] = record.name;
    nlohmann::ordered_json params = nlohmann::ordered_json::array();
    for (const auto& p : record.parameters)
        std::visit([&](const auto& v) { params.push_back({p.name, v}); }, p.value);
    line["parameters"] = params;
    return line.dump();
}

}  // namespace platform
