/*
 * Takes each text from waiting to shown to erased, in posting order. Post stamps the frame, and
 * Advance, run at frame start, does both transitions. Visible changes nothing and checks the time
 * left itself.
 */
#include "platform/device/NoticeBoard.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace platform {
namespace {
// Absorbs rounding in the clock: a notice a hair short of its full time counts as expired in both
// Advance and Visible.
constexpr double kEpsilon = 1e-9;
}

void NoticeBoard::Post(std::string text) {
    _entries.push_back({std::move(text), engine::Time::frameCount(), false, 0});
}

void NoticeBoard::Advance() {
    const int frame = engine::Time::frameCount();
    const double now = engine::Time::unscaledTime();
    for (auto& e : _entries) {
        if (!e.shown && e.postedFrame < frame) {
            e.shown = true;
            // Time runs from the first showing, not from Post, so waiting for the next frame costs
            // a notice none of its duration.
            e.shownAt = now;
        }
    }
    std::erase_if(_entries,
                  [&](const Entry& e) { return e.shown && now - e.shownAt >= _seconds - kEpsilon; });
}

std::vector<VisibleNotice> NoticeBoard::Visible() const {
    const double now = engine::Time::unscaledTime();
    std::vector<VisibleNotice> out;
    for (const auto& e : _entries) {
        if (!e.shown) continue;
        double left = _seconds - (now - e.shownAt);
        if (left > kEpsilon) out.push_back({e.text, left});
    }
    return out;
}

std::size_t NoticeBoard::PendingCount() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.shown; }));
}

}  // namespace platform
