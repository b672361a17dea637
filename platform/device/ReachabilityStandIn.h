#pragma once
// The reachability stand-in: local network by default, switchable at run time (--offline at
// start, the window's debug key, tests, the ad scenario's timeline). A change made during frame N,
// or between frames N and N+1, is seen from frame N+1 on; two changes before that frame leave the
// later one. Every change is recorded with the frame it was asked in and the frame it shows from.

#include <optional>
#include <vector>

#include "platform/device/ReachabilityService.h"
#include "platform/device/Stamp.h"

namespace platform {

struct ReachabilityChange {
    NetworkReachability value;
    Stamp askedAt;
    int seenFromFrame = 0;
};

class ReachabilityStandIn : public ReachabilityService {
public:
    NetworkReachability Reachability() const override;

    // Switches from the next frame on.
    void Set(NetworkReachability value);
    // Switches at once, without waiting for a frame (start-up configuration).
    void SetImmediately(NetworkReachability value);
    // Local network <-> not reachable (the window's debug key); returns the value being switched to.
    NetworkReachability Toggle();
    // The value in effect once pending changes apply.
    NetworkReachability Target() const { return _pending ? *_pending : _current; }

    const std::vector<ReachabilityChange>& Changes() const { return _changes; }
    void Reset(NetworkReachability initial = NetworkReachability::ReachableViaLocalAreaNetwork);

private:
    void ApplyDue() const;
    mutable NetworkReachability _current = NetworkReachability::ReachableViaLocalAreaNetwork;
    mutable std::optional<NetworkReachability> _pending;
    int _pendingFrame = 0;  // the frame the pending change was asked in
    std::vector<ReachabilityChange> _changes;
};

}  // namespace platform
