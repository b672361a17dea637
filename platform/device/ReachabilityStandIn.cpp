/*
 * Keeps the value in effect and at most one pending change. No frame hook applies the change:
 * reading or setting the value first takes over whatever is due.
 */
#include "platform/device/ReachabilityStandIn.h"

#include "engine/base/Log.h"

namespace platform {

void ReachabilityStandIn::ApplyDue() const {
    // A change asked in frame 7 stays pending through frame 7 and is taken over by the first call
    // in frame 8 or later.
    if (_pending && engine::Time::frameCount() > _pendingFrame) {
        _current = *_pending;
        _pending.reset();
    }
}

NetworkReachability ReachabilityStandIn::Reachability() const {
    ApplyDue();
    return _current;
}

void ReachabilityStandIn::Set(NetworkReachability value) {
    // An earlier change that is due but not yet read must land in _current before _pending is
    // overwritten, or reads in this frame would return the value before it.
    ApplyDue();
    Stamp now = Stamp::Now();
    _pending = value;
    _pendingFrame = now.frame;
    _changes.push_back({value, now, now.frame + 1});
    engine::Log::Infof("Network reachability -> {} (from frame {})", ToString(value), now.frame + 1);
}

void ReachabilityStandIn::SetImmediately(NetworkReachability value) {
    Stamp now = Stamp::Now();
    // A change still waiting would otherwise replace this value in a later frame.
    _pending.reset();
    _current = value;
    _changes.push_back({value, now, now.frame});
}

NetworkReachability ReachabilityStandIn::Toggle() {
    // Looks at the pending value, so two toggles within one frame lead back instead of asking for
    // the same value twice.
    NetworkReachability next = Target() == NetworkReachability::NotReachable
                                   ? NetworkReachability::ReachableViaLocalAreaNetwork
                                   : NetworkReachability::NotReachable;
    Set(next);
    return next;
}

void ReachabilityStandIn::Reset(NetworkReachability initial) {
    _current = initial;
    _pending.reset();
    _pendingFrame = 0;
    _changes.clear();
}

}  // namespace platform
