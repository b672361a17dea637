#pragma once
// Network reachability as the phone reports it. "Has internet" means anything but NotReachable.

#include <string_view>

namespace platform {

enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

std::string_view ToString(NetworkReachability r);

class ReachabilityService {
public:
    virtual ~ReachabilityService() = default;
    virtual NetworkReachability Reachability() const = 0;
    bool HasInternet() const { return Reachability() != NetworkReachability::NotReachable; }
};

}  // namespace platform
