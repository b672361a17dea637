/*
 * Gives each reachability value its enumerator's name, with "Unknown" for a number outside the
 * enum; the views point at string literals and so stay valid.
 */
#include "platform/device/ReachabilityService.h"

namespace platform {

std::string_view ToString(NetworkReachability r) {
    switch (r) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    return "Unknown";
}

}  // namespace platform
