#pragma once
// The toast stand-in: records every toast (text, frame, real time), logs it, and keeps the toasts
// on screen for the window to draw: visible from the frame after the call for 2 s of real time.
// Toasts do not wait for each other as on a phone's queue; overlapping ones are shown together.

#include <string>
#include <vector>

#include "platform/device/NoticeBoard.h"
#include "platform/device/Stamp.h"
#include "platform/device/ToastService.h"

namespace platform {

struct ToastRecord {
    std::string text;
    Stamp at;
};

class ToastStandIn : public ToastService {
public:
    static constexpr double kSeconds = 2.0;  // the length of a short Android toast

    void Show(const std::string& text) override;

    const std::vector<ToastRecord>& Records() const { return _records; }
    std::vector<std::string> Texts() const;
    // The toasts on screen in the current frame (text, remaining real seconds), oldest first.
    std::vector<VisibleNotice> Visible() const { return _board.Visible(); }

    // Frame start: brings posted toasts on screen, drops expired ones (the device's frame hook).
    void Advance() { _board.Advance(); }
    void Reset();

private:
    std::vector<ToastRecord> _records;
    NoticeBoard _board{kSeconds};
};

}  // namespace platform
