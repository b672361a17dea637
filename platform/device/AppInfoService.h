#pragma once
// Facts about the application and the phone it runs on.

#include <string>
#include <vector>

namespace platform {

class AppInfoService {
public:
    virtual ~AppInfoService() = default;
    // The Android package name ("com.makeover.game").
    virtual std::string ApplicationId() const = 0;
    // The product name shown to the player (notification titles).
    virtual std::string ProductName() const = 0;
    virtual bool IsDevelopmentBuild() const = 0;
    // Platform flags of this build: an Android player, not the editor.
    virtual bool IsAndroid() const = 0;
    virtual bool IsEditor() const = 0;
    // A stable identifier of this installation.
    virtual std::string DeviceUniqueIdentifier() = 0;
    // Screen size in pixels and density (pixels per dp; dpi = density x 160).
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual float Density() const = 0;
    virtual float Dpi() const { return Density() * 160.0f; }
    // The IPv4 addresses of the device's own host entry.
    virtual std::vector<std::string> LocalIPv4Addresses() const = 0;

    // "market://details?id=" + the application id.
    std::string StorePageUrl() const;
};

}  // namespace platform
