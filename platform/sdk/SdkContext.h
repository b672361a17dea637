#pragma once
// What all SDK stand-ins share: the scenario they follow, one timeline and one ad screen.

#include "platform/sdk/AdScenario.h"
#include "platform/sdk/AdScreen.h"
#include "platform/sdk/SdkScheduler.h"

namespace platform {

struct SdkContext {
    AdScenario scenario = AdScenario::Defaults();
    SdkScheduler scheduler;
    AdScreen screen;
};

}  // namespace platform
