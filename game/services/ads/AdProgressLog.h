#pragma once
// The ad layers write their progress at error level, as their vendors' sample code does; nothing
// reads these lines. Tools that treat error lines as faults (the walkthrough player, tests) skip
// the ones listed here: the runs of "=" and the fixed texts of a normal ad life (shown, closed,
// not ready yet). Real faults (a failed load, a rejected remote value) are not in the list.

#include <string>

inline bool IsAdProgressLine(const std::string& text) {
    static const char* const kPrefixes[] = {
        "====",
        "InitializeMRecAds",
        "MobileAds.Initialize initStatus:",
        "Show AdInter Success:",
        "Show Audio Delay",
        "Interstitial ad is not ready yet.",
        "Splash Interstitial ad is not ready yet.",
        "Rewarded ad is not ready yet.",
    };
    for (const char* p : kPrefixes)
        if (text.rfind(p, 0) == 0) return true;
    return false;
}
