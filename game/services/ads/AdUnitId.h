#pragma once
// The ad unit a stand-alone AdMob control loads: the ad network's published test unit of its
// format in a development build, else the production unit configured on the control.

#include <string>

#include "platform/device/Device.h"
#include "platform/sdk/AdMobService.h"

inline std::string ChooseAdUnitId(const std::string& production, platform::AdSlot slot) {
    if (platform::Device::App().IsDevelopmentBuild()) return platform::AdMobTestUnitId(slot);
    return production;
}
