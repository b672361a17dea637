/*
 * Passes each toast to a record list, the notice board and the log; records stay until Reset,
 * while the board drops expired texts.
 */
#include "platform/device/ToastStandIn.h"

#include "engine/base/Log.h"

namespace platform {

void ToastStandIn::Show(const std::string& text) {
    _records.push_back({text, Stamp::Now()});
    _board.Post(text);
    engine::Log::Infof("Toast: {}", text);
}

std::vector<std::string> ToastStandIn::Texts() const {
    std::vector<std::string> out;
    out.reserve(_records.size());
    for (const auto& r : _records) out.push_back(r.text);
    return out;
}

void ToastStandIn::Reset() {
    _records.clear();
    _board.Clear();
}

}  // namespace platform
