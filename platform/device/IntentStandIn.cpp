/*
 * Turns a request to leave the app into a record, a log line and a notice. Both entry points
 * append to one list, and the queries tell its entries apart by comparing the action with the view
 * or Wi-Fi constant.
 */
#include "platform/device/IntentStandIn.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "platform/device/NoticeBoard.h"

namespace platform {
namespace {

// A URL comes from game data; keep control characters out of the log line.
std::string Printable(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    // Bytes are read as unsigned so that UTF-8 bytes from 0x80 up pass unchanged; as negative
    // chars they would compare below 0x20 and become '?'.
    for (unsigned char c : s) out.push_back(c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c));
    return out;
}

}  // namespace

void IntentStandIn::OpenWifiSettings() {
    _records.push_back({kWifiSettingsAction, {}, Stamp::Now()});
    engine::Log::Infof("Intent {} (not started on this machine)", kWifiSettingsAction);
    Notice("Opening Wi-Fi settings");
}

void IntentStandIn::OpenUrl(const std::string& url) {
    if (url.empty()) {
        engine::Log::Error("OpenURL: empty URL; nothing opened");
        return;
    }
    // The record keeps the URL as passed; the '?' replacements go into the log and the notice, not
    // into what Urls() returns.
    _records.push_back({kViewAction, url, Stamp::Now()});
    engine::Log::Infof("Open URL {} (not opened on this machine)", Printable(url));
    Notice("Opening " + Printable(url));
}

std::vector<std::string> IntentStandIn::Urls() const {
    std::vector<std::string> out;
    for (const auto& r : _records)
        if (r.action == kViewAction) out.push_back(r.data);
    return out;
}

int IntentStandIn::WifiSettingsCount() const {
    return static_cast<int>(std::count_if(_records.begin(), _records.end(), [](const IntentRecord& r) {
        return r.action == kWifiSettingsAction;
    }));
}

void IntentStandIn::Notice(const std::string& text) {
    // The board is optional: with a null pointer the intent is still recorded and logged.
    if (_notices) _notices->Post(text);
}

}  // namespace platform
