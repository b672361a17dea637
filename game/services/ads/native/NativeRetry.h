#pragma once
// The wait of the native-ad slots before the next request after a failure, with `temp` the
// slot's failure counter already raised: 2^min(3, temp) s (2, 4, 8, 8, ...).

#include <algorithm>
#include <cmath>

inline double NativeRetryDelay(int temp) {
    return std::pow(2.0, std::min(3, std::max(temp, 0)));
}
