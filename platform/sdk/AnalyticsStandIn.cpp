/*
 * Keeps analytics events in memory and mirrors them to a file of JSON lines. LogEvent stores the
 * record first, so a file problem cannot lose it, then opens the file on demand and appends the
 * line. After a failure the stream is closed, which makes the next event go through OpenFile
 * again. SetFile starts over with another file, and ReadFile reads such a log back.
 */
#include "platform/sdk/AnalyticsStandIn.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace platform {

void AnalyticsStandIn::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    _records.push_back({name, parameters, Stamp::Now()});
    if (_file.empty()) return;
    if (!_out.is_open()) OpenFile();
    if (!_out.is_open() || !_out) {
        ReportFailure("cannot be opened");
        // Closing makes the next event retry the open; clear is needed as well because close
        // leaves the error flags set.
        _out.close();
        _out.clear();
        return;
    }
    const std::string line = ToJsonLine(_records.back()) + '\n';
    _out.write(line.data(), static_cast<std::streamsize>(line.size()));
    // Flushing pushes the buffered line out now, so a write error shows in the check below and not
    // at some later event.
    _out.flush();
    if (!_out) {
        // Part of the line may be in the file: the next open starts on a fresh line.
        ReportFailure("could not be written (is the disk full?)");
        _out.close();
        _out.clear();
    }
}

void AnalyticsStandIn::OpenFile() {
    std::error_code ec;
    std::filesystem::create_directories(_file.parent_path(), ec);
    // A file whose last line was torn gets its end of line first, so the next event stays whole.
    bool torn = false;
    // The last byte decides: a file ending in '}' is torn and gets a newline, one ending in '\n'
    // does not. An empty or absent file has no last byte to read and counts as whole.
    if (std::ifstream in(_file, std::ios::binary); in) {
        in.seekg(0, std::ios::end);
        if (in.tellg() > 0) {
            in.seekg(-1, std::ios::end);
            torn = in.get() != '\n';
        }
    }
    _out.open(_file, std::ios::app | std::ios::binary);
    if (_out && torn) _out.put('\n');
}

void AnalyticsStandIn::ReportFailure(const std::string& what) {
    if (_reportedFailure) return;
    _reportedFailure = true;
    engine::Log::Errorf("Analytics: {} {}; its events are kept in memory only until a write succeeds",
                        _file.string(), what);
}

std::vector<nlohmann::json> AnalyticsStandIn::ReadFile(const std::filesystem::path& file,
                                                       std::size_t* skipped) {
    std::vector<nlohmann::json> out;
    std::size_t torn = 0;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        // With exceptions turned off, a bad line gives a discarded value, which is counted below
        // like a line without a name. Blank lines are passed over uncounted.
        nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_discarded() || !event.is_object() || !event.contains("name")) {
            ++torn;
            continue;
        }
        out.push_back(std::move(event));
    }
    if (skipped) *skipped = torn;
    return out;
}

void AnalyticsStandIn::SetFile(const std::filesystem::path& file) {
    // Setting the same file again keeps the open stream and does not re-arm the failure report.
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
    // Starting from an explicit array makes an event without parameters write [] and not null.
    nlohmann::ordered_json params = nlohmann::ordered_json::array();
    for (const auto& p : record.parameters)
        std::visit([&](const auto& v) { params.push_back({p.name, v}); }, p.value);
    line["parameters"] = params;
    return line.dump();
}

}  // namespace platform
