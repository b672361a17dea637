#pragma once
// Short texts shown over the game for a while, the way a phone shows toasts: a text posted during
// frame N (or between frames N and N+1) becomes visible at the start of frame N+1 and stays for
// its duration of real time. Several may be visible at once; the window draws them stacked, the
// oldest on top. Main thread only.

#include <string>
#include <vector>

namespace platform {

struct VisibleNotice {
    std::string text;
    double remaining = 0;  // real seconds left on screen, > 0
};

class NoticeBoard {
public:
    explicit NoticeBoard(double seconds = 2.0) : _seconds(seconds) {}

    void Post(std::string text);
    // The texts visible in the current frame, oldest first.
    std::vector<VisibleNotice> Visible() const;
    bool AnyVisible() const { return !Visible().empty(); }
    // Texts posted but not shown yet (they appear next frame).
    std::size_t PendingCount() const;
    double Seconds() const { return _seconds; }
    void Clear() { _entries.clear(); }

    // Frame start (Input phase): shows what was posted in earlier frames and drops what expired.
    void Advance();

private:
    struct Entry {
        std::string text;
        int postedFrame = 0;
        bool shown = false;
        double shownAt = 0;
    };
    double _seconds;
    std::vector<Entry> _entries;
};

}  // namespace platform
